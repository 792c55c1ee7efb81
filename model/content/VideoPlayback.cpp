/*
 * Holds the speed limit that the constructor and the setter share, and hashes, reads and writes
 * the playback settings. A speed from a file also passes through the constructor, so one out of
 * range is clamped, not refused, and is written back clamped.
 */
#include "model/content/VideoPlayback.h"

#include <cmath>

namespace qm {

double VideoPlayback::clampedSpeed(double speed)
{
    // Tested first because NaN fails both comparisons below and would be returned unchanged, and
    // positive infinity would become 2.0 instead of 1.0.
    if (!std::isfinite(speed)) {
        return 1.0;
    }
    if (speed <= kMinimumSpeed) {
        return kMinimumSpeed;
    }
    if (speed > kMaximumSpeed) {
        return kMaximumSpeed;
    }
    return speed;
}

size_t qHash(const VideoPlayback& p, size_t seed)
{
    // The clamped speed is hashed, so settings made with 3.0 and 2.0 hash alike, just as they
    // compare equal.
    return qHashMulti(seed, rawText(p.whenLive), p.loops, p.playsSound, rawText(p.whenEnded), p.speed());
}

Decoded<VideoPlayback> VideoPlayback::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto whenLive = object->read<Start>(u"whenLive");
    if (!whenLive) {
        return std::unexpected(std::move(whenLive.error()));
    }
    auto loops = object->read<bool>(u"loops");
    if (!loops) {
        return std::unexpected(std::move(loops.error()));
    }
    auto playsSound = object->read<bool>(u"playsSound");
    if (!playsSound) {
        return std::unexpected(std::move(playsSound.error()));
    }
    auto whenEnded = object->read<End>(u"whenEnded");
    if (!whenEnded) {
        return std::unexpected(std::move(whenEnded.error()));
    }
    auto speed = object->read<double>(u"speed");
    if (!speed) {
        return std::unexpected(std::move(speed.error()));
    }
    return VideoPlayback(*whenLive, *loops, *playsSound, *whenEnded, *speed);
}

QJsonValue VideoPlayback::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"whenLive", whenLive)
            .write(u"loops", loops)
            .write(u"playsSound", playsSound)
            .write(u"whenEnded", whenEnded)
            .write(u"speed", m_speed);
    return object.take();
}

} // namespace qm
