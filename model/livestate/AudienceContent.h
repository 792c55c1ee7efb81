#pragma once

#include "model/live/ResolvedSlide.h"
#include "model/live/VideoIntent.h"
#include "model/timers/CountdownState.h"

#include <QHashFunctions>
#include <QList>

#include <optional>
#include <variant>

namespace qm {

// What the audience outputs show. A freeze keeps one of these as its picture.
struct AudienceContent
{
    // No show is running.
    struct Idle
    {
        friend bool operator==(const Idle&, const Idle&) = default;
    };
    struct Black
    {
        friend bool operator==(const Black&, const Black&) = default;
    };
    struct Logo
    {
        friend bool operator==(const Logo&, const Logo&) = default;
    };
    // The slide with everything on it.
    struct Slide
    {
        ResolvedSlide resolved;
        friend bool operator==(const Slide&, const Slide&) = default;
    };
    // Only the slide's background: the clear-text hold.
    struct SlideBackground
    {
        ResolvedSlide resolved;
        friend bool operator==(const SlideBackground&, const SlideBackground&) = default;
    };
    struct Countdown
    {
        CountdownState state;
        friend bool operator==(const Countdown&, const Countdown&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Idle, Black, Logo, Slide, SlideBackground, Countdown> value;

    [[nodiscard]] static AudienceContent idle() { return {Idle{}}; }
    [[nodiscard]] static AudienceContent black() { return {Black{}}; }
    [[nodiscard]] static AudienceContent logo() { return {Logo{}}; }
    [[nodiscard]] static AudienceContent slide(ResolvedSlide resolved)
    {
        return {Slide{std::move(resolved)}};
    }
    [[nodiscard]] static AudienceContent slideBackground(ResolvedSlide resolved)
    {
        return {SlideBackground{std::move(resolved)}};
    }
    [[nodiscard]] static AudienceContent countdown(CountdownState state)
    {
        return {Countdown{std::move(state)}};
    }

    template<class Case>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<Case>(value);
    }
    template<class Case>
    [[nodiscard]] const Case* as() const
    {
        return std::get_if<Case>(&value);
    }

    // The slide of `slide` and `slideBackground`.
    [[nodiscard]] std::optional<ResolvedSlide> resolvedSlide() const;
    // The countdown's backdrop, also while one of its announcements is the slide shown.
    [[nodiscard]] std::optional<ResolvedSlide> countdownSlide() const;

    // The videos the outputs play for this picture: none while frozen, since a frozen
    // picture does not move.
    [[nodiscard]] QList<VideoIntent> videoIntents(bool isFrozen) const;

    friend bool operator==(const AudienceContent&, const AudienceContent&) = default;
};

[[nodiscard]] size_t qHash(const AudienceContent& content, size_t seed = 0);

} // namespace qm
