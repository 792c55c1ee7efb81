#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"
#include "model/live/ResolvedSlide.h"
#include "model/timers/AnnouncementLoop.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>
#include <type_traits>
#include <variant>

namespace qm {

// One countdown before the service goes live: the time left until a fixed end moment,
// over a backdrop or rotating announcement slides. The whole seconds shown and the
// announcement shown are derived when it is made and on each tick, from the moment
// passed in; it is never stored.
class CountdownState final
{
public:
    // What happens at zero; the raw texts are written where it is stored.
    enum class AtZero {
        GoLive,
        HoldAtZero,
        ShowLogo,
    };

    // Whether time is left, and what became of zero.
    struct Zero
    {
        struct Counting
        {
            friend bool operator==(const Counting&, const Counting&) = default;
        };
        // Reached with `HoldAtZero`.
        struct Holding
        {
            friend bool operator==(const Holding&, const Holding&) = default;
        };
        // Reached with `GoLive` or `ShowLogo`: the go-live checks' answer is awaited.
        struct Checking
        {
            friend bool operator==(const Checking&, const Checking&) = default;
        };
        // The go-live checks failed; the countdown stays at zero.
        struct Blocked
        {
            QString reason;
            friend bool operator==(const Blocked&, const Blocked&) = default;
        };

        // Declaration order fixes the hash.
        std::variant<Counting, Holding, Checking, Blocked> value;

        [[nodiscard]] static Zero counting() { return {Counting{}}; }
        [[nodiscard]] static Zero holding() { return {Holding{}}; }
        [[nodiscard]] static Zero checking() { return {Checking{}}; }
        [[nodiscard]] static Zero blocked(QString reason) { return {Blocked{std::move(reason)}}; }

        template<class Case>
        [[nodiscard]] bool is() const
        {
            return std::holds_alternative<Case>(value);
        }

        friend bool operator==(const Zero&, const Zero&) = default;
    };

    // Every case in the order the interface offers them.
    [[nodiscard]] static constexpr std::array<AtZero, 3> allAtZeroCases()
    {
        return {AtZero::GoLive, AtZero::HoldAtZero, AtZero::ShowLogo};
    }

    // Shows the seconds from `startedAt` to `endsAt`, rounded up; an end that is not
    // after the start is at zero from the start.
    CountdownState(
            QDateTime startedAt,
            QDateTime endsAt,
            AtZero atZero,
            std::optional<ResolvedSlide> backdrop,
            std::optional<RGBAColor> textColor,
            AnnouncementLoop loop);

    [[nodiscard]] const QDateTime& startedAt() const { return m_startedAt; }
    void setStartedAt(QDateTime startedAt) { m_startedAt = std::move(startedAt); }
    [[nodiscard]] const QDateTime& endsAt() const { return m_endsAt; }
    void setEndsAt(QDateTime endsAt) { m_endsAt = std::move(endsAt); }
    [[nodiscard]] AtZero atZero() const { return m_atZero; }
    void setAtZero(AtZero atZero) { m_atZero = atZero; }
    [[nodiscard]] const std::optional<ResolvedSlide>& backdrop() const { return m_backdrop; }
    void setBackdrop(std::optional<ResolvedSlide> backdrop) { m_backdrop = std::move(backdrop); }
    [[nodiscard]] const std::optional<RGBAColor>& textColor() const { return m_textColor; }
    void setTextColor(std::optional<RGBAColor> textColor) { m_textColor = textColor; }
    [[nodiscard]] const AnnouncementLoop& loop() const { return m_loop; }
    void setLoop(AnnouncementLoop loop) { m_loop = std::move(loop); }

    // Never below 0.
    [[nodiscard]] qint64 shownSeconds() const { return m_shownSeconds; }
    [[nodiscard]] qint64 loopIndex() const { return m_loopIndex; }
    [[nodiscard]] const Zero& zero() const { return m_zero; }
    // For the live reducer's handling of the go-live checks' answer.
    void setZero(Zero zero) { m_zero = std::move(zero); }

    // Brings the shown seconds and the announcement up to date at `now` and moves to
    // the zero state when the time is up; true only for the call that reached zero.
    // The announcements keep turning at zero.
    bool tick(const QDateTime& now);

    // Seconds from `now` to the end; 0 once it has passed.
    [[nodiscard]] double remaining(const QDateTime& now) const;
    [[nodiscard]] bool hasReachedZero() const { return !m_zero.is<Zero::Counting>(); }
    [[nodiscard]] std::optional<QString> blockedReason() const;
    // The announcement slide at `loopIndex`, while that lies inside the loop.
    [[nodiscard]] std::optional<ResolvedSlide> announcement() const;
    // The announcement, else the backdrop.
    [[nodiscard]] std::optional<ResolvedSlide> visibleSlide() const;
    // While counting, and at zero while announcements take turns.
    [[nodiscard]] bool needsTicks() const;

    // The speaker timer's clock text of a count raised to 0: "05:00", "1:00:00".
    [[nodiscard]] static QString clockText(qint64 seconds);

    friend bool operator==(const CountdownState&, const CountdownState&) = default;
    friend size_t qHash(const CountdownState& state, size_t seed);

private:
    QDateTime m_startedAt;
    QDateTime m_endsAt;
    AtZero m_atZero = AtZero::GoLive;
    std::optional<ResolvedSlide> m_backdrop;
    std::optional<RGBAColor> m_textColor;
    AnnouncementLoop m_loop;
    qint64 m_shownSeconds = 0;
    qint64 m_loopIndex = 0;
    Zero m_zero;
};

[[nodiscard]] size_t qHash(const CountdownState::Zero& zero, size_t seed = 0);
[[nodiscard]] size_t qHash(const CountdownState& state, size_t seed = 0);

constexpr auto rawTexts(std::type_identity<CountdownState::AtZero>)
{
    using AtZero = CountdownState::AtZero;
    return std::to_array<RawText<AtZero>>(
            {{AtZero::GoLive, u"goLive"},
             {AtZero::HoldAtZero, u"holdAtZero"},
             {AtZero::ShowLogo, u"showLogo"}});
}

} // namespace qm
