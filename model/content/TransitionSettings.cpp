/*
 * Hashes, reads and writes a transition. Kind and duration are both required on reading, for a cut
 * too, and the duration gets no range check.
 */
#include "model/content/TransitionSettings.h"

namespace qm {

size_t qHash(const TransitionSettings& t, size_t seed)
{
    // The duration counts for a cut as well, matching equality, which tells a cut of 0 from a cut
    // of 1.
    return qHashMulti(seed, rawText(t.kind), t.duration);
}

Decoded<TransitionSettings> TransitionSettings::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto kind = object->read<Kind>(u"kind");
    if (!kind) {
        return std::unexpected(std::move(kind.error()));
    }
    auto duration = object->read<double>(u"duration");
    if (!duration) {
        return std::unexpected(std::move(duration.error()));
    }
    return TransitionSettings{*kind, *duration};
}

QJsonValue TransitionSettings::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"kind", kind).write(u"duration", duration);
    return object.take();
}

} // namespace qm
