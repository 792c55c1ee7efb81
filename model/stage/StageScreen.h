#pragma once

#include "model/core/RGBAColor.h"
#include "model/live/ResolvedSlide.h"
#include "model/settings/AppSettings.h"
#include "model/stage/StageNow.h"
#include "model/stage/StageSongMap.h"
#include "model/timers/Calendar.h"
#include "model/timers/CountdownState.h"
#include "model/timers/SpeakerTimer.h"
#include "model/timers/StageCue.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

struct StageFrame;

// One picture of the stage display with everything already decided, so the views only
// lay it out. Built afresh from a stage frame and the stage settings for every picture;
// nothing carries over between pictures.
struct StageScreen
{
    // What fills the middle of the screen.
    struct Center
    {
        struct Idle
        {
            friend bool operator==(const Idle&, const Idle&) = default;
        };
        struct Countdown
        {
            CountdownState state;
            friend bool operator==(const Countdown&, const Countdown&) = default;
        };
        struct Now
        {
            StageNow now;
            friend bool operator==(const Now&, const Now&) = default;
        };

        // Declaration order fixes the hash.
        std::variant<Idle, Countdown, Now> value;

        template<class Case>
        [[nodiscard]] const Case* as() const
        {
            return std::get_if<Case>(&value);
        }

        friend bool operator==(const Center&, const Center&) = default;
    };

    // The next-slide zone.
    struct Next
    {
        struct Text
        {
            QString label;
            QString line;
            friend bool operator==(const Text&, const Text&) = default;
        };
        struct Thumbnail
        {
            QString label;
            ResolvedSlide slide;
            friend bool operator==(const Thumbnail&, const Thumbnail&) = default;
        };

        std::variant<Text, Thumbnail> value;

        template<class Case>
        [[nodiscard]] const Case* as() const
        {
            return std::get_if<Case>(&value);
        }
        [[nodiscard]] QString label() const;

        friend bool operator==(const Next&, const Next&) = default;
    };

    struct Timer
    {
        SpeakerTimer timer;
        QString label; // the caption drawn with the timer

        friend bool operator==(const Timer&, const Timer&) = default;
    };

    bool isDark = false;              // the audience is blanked and the stage blanks with it
    std::optional<QString> indicator; // what the audience sees instead, when worth saying
    std::optional<QString> heading;   // group name and slide label of the current slide
    std::optional<AppSettings::ClockStyle> clock;
    std::optional<Timer> timer;
    Center center;
    std::optional<Next> next;
    std::optional<QString> notes;
    std::optional<StageSongMap> songMap;
    std::optional<StageCue> cue;
    std::optional<RGBAColor> background;
    double lyricScale = 1.0;

    [[nodiscard]] static StageScreen of(const StageFrame& frame, const AppSettings::StageDisplay& settings);

    // The time of day with seconds in the calendar's zone: "13:07:05", or "1:07:05" in the
    // twelve-hour style, which carries no AM or PM mark.
    [[nodiscard]] static QString clockText(
            const QDateTime& moment,
            AppSettings::ClockStyle style,
            const Calendar& calendar);
    // How long ago a cue went out: "0:07", "1:02:03"; never negative.
    [[nodiscard]] static QString cueAgeText(const QDateTime& sentAt, const QDateTime& now);

    friend bool operator==(const StageScreen&, const StageScreen&) = default;
};

[[nodiscard]] size_t qHash(const StageScreen::Center& center, size_t seed = 0);
[[nodiscard]] size_t qHash(const StageScreen::Next& next, size_t seed = 0);
[[nodiscard]] size_t qHash(const StageScreen::Timer& timer, size_t seed = 0);
[[nodiscard]] size_t qHash(const StageScreen& screen, size_t seed = 0);

} // namespace qm
