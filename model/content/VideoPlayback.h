#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <type_traits>

namespace qm {

// How a video plays on the live show. Every way of setting the speed clamps it into
// the closed range kMinimumSpeed...kMaximumSpeed, so it is private; the other fields
// are plain.
class VideoPlayback final
{
public:
    enum class Start {
        Autoplay,
        WaitForPlay,
    };
    enum class End {
        HoldLastFrame,
        ShowBackground,
        Advance,
    };

    static constexpr double kMinimumSpeed = 0.5;
    static constexpr double kMaximumSpeed = 2.0;

    VideoPlayback() = default;
    VideoPlayback(Start startWhenLive, bool loopsAtEnd, bool withSound, End atEnd, double rate)
        : whenLive(startWhenLive)
        , loops(loopsAtEnd)
        , playsSound(withSound)
        , whenEnded(atEnd)
        , m_speed(clampedSpeed(rate))
    {}

    // A video chosen as a slide background: plays at once, silently, round and round.
    [[nodiscard]] static VideoPlayback background()
    {
        return {Start::Autoplay, true, false, End::HoldLastFrame, 1.0};
    }

    [[nodiscard]] static QList<Start> allStarts() { return {Start::Autoplay, Start::WaitForPlay}; }
    [[nodiscard]] static QList<End> allEnds()
    {
        return {End::HoldLastFrame, End::ShowBackground, End::Advance};
    }

    // At most 0.5 gives 0.5, above 2.0 gives 2.0. A speed that is not a finite number
    // becomes 1.0: it could not be written back to a file.
    [[nodiscard]] static double clampedSpeed(double speed);

    [[nodiscard]] double speed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = clampedSpeed(speed); }

    Start whenLive = Start::Autoplay;
    bool loops = false;
    bool playsSound = false;
    End whenEnded = End::HoldLastFrame; // for a video that does not loop

    friend bool operator==(const VideoPlayback&, const VideoPlayback&) = default;

    [[nodiscard]] static Decoded<VideoPlayback> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

private:
    double m_speed = 1.0;
};

[[nodiscard]] size_t qHash(const VideoPlayback& value, size_t seed = 0);

constexpr auto rawTexts(std::type_identity<VideoPlayback::Start>)
{
    using Start = VideoPlayback::Start;
    return std::to_array<RawText<Start>>(
            {{Start::Autoplay, u"autoplay"}, {Start::WaitForPlay, u"waitForPlay"}});
}

constexpr auto rawTexts(std::type_identity<VideoPlayback::End>)
{
    using End = VideoPlayback::End;
    return std::to_array<RawText<End>>(
            {{End::HoldLastFrame, u"holdLastFrame"},
             {End::ShowBackground, u"showBackground"},
             {End::Advance, u"advance"}});
}

} // namespace qm
