/*
 * Defines the actions that drive a live show as one variant, with a small struct per case holding
 * just the data that case needs. Senders build an action through the static factories, and the
 * held case is then read from the public `value`. Nothing here reads a clock or touches the live
 * state; moments come in as arguments. Equality and `qHash` both work on the case and its fields,
 * so actions compare by content.
 */
#pragma once

#include "model/core/ModelID.h"
#include "model/credits/CopyrightDisplay.h"
#include "model/live/RunOverlay.h"
#include "model/livestate/FrozenFrame.h"
#include "model/livestate/HoldKind.h"
#include "model/livestate/LiveMessage.h"
#include "model/presentation/Presentation.h"
#include "model/timers/CountdownState.h"
#include "model/timers/SpeakerTimerAction.h"
#include "model/timers/StageCue.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// Serves only as the type argument of `ModelID` in this header.
struct Slide;

// Everything that can happen to a live show: operator commands, the ticks of the
// show's clock and changes reaching it from outside. Each carries every moment it
// depends on, so the same actions applied to the same state always give the same
// state. Never coded or stored.
struct LiveAction
{
    struct GoLive
    {
        QDateTime now;
        friend bool operator==(const GoLive&, const GoLive&) = default;
    };
    // Cases without fields still declare equality, because comparing the variant requires it of
    // every alternative. Two of the same empty case are equal.
    struct EndLive
    {
        friend bool operator==(const EndLive&, const EndLive&) = default;
    };
    struct StartCountdown
    {
        // The full countdown state rather than a reference to one, so the action stays complete by
        // itself.
        CountdownState countdown;
        friend bool operator==(const StartCountdown&, const StartCountdown&) = default;
    };
    struct CancelCountdown
    {
        friend bool operator==(const CancelCountdown&, const CancelCountdown&) = default;
    };
    struct Tick
    {
        QDateTime now;
        friend bool operator==(const Tick&, const Tick&) = default;
    };
    // The go-live checks' answer to a countdown waiting at zero: no reason means go live.
    struct CountdownChecked
    {
        // An empty text is still a value and differs from nullopt, so pass nullopt when nothing
        // blocks.
        std::optional<QString> blockedBy;
        friend bool operator==(const CountdownChecked&, const CountdownChecked&) = default;
    };
    // The four steps Next, Previous, First and Last name no slide; their target depends on the
    // state they are applied to, while GoTo brings its own.
    struct Next
    {
        friend bool operator==(const Next&, const Next&) = default;
    };
    struct Previous
    {
        friend bool operator==(const Previous&, const Previous&) = default;
    };
    struct First
    {
        friend bool operator==(const First&, const First&) = default;
    };
    struct Last
    {
        friend bool operator==(const Last&, const Last&) = default;
    };
    struct GoTo
    {
        // The type also fits a repeat's copy, whose identifier `RunOverlay::repeatSlideID` derives
        // from the slide and the repeat.
        ModelID<Slide> slideID;
        friend bool operator==(const GoTo&, const GoTo&) = default;
    };
    struct ToggleHold
    {
        HoldKind kind = HoldKind::Blank;
        // Carried whatever the kind; a freeze needs a moment for `FrozenFrame::frozenAt`.
        QDateTime now;
        friend bool operator==(const ToggleHold&, const ToggleHold&) = default;
    };
    // Names no kind, unlike ToggleHold, so the sender need not know which hold is up.
    struct ReleaseHold
    {
        friend bool operator==(const ReleaseHold&, const ReleaseHold&) = default;
    };
    struct RestoreFreeze
    {
        // Brings its own picture and its own `frozenAt`, which is why this case has no separate
        // `now`.
        FrozenFrame frame;
        friend bool operator==(const RestoreFreeze&, const RestoreFreeze&) = default;
    };
    // Has no moment and no hide time, so it cannot ask for automatic hiding; ShowMessage carries
    // both.
    struct SetMessage
    {
        QString text;
        LiveMessage::Style style = LiveMessage::Style::Banner;
        friend bool operator==(const SetMessage&, const SetMessage&) = default;
    };
    struct ShowMessage
    {
        QString text;
        LiveMessage::Style style = LiveMessage::Style::Banner;
        QDateTime now;
        // A length, not a point in time. Nullopt means no length was given and compares unequal to
        // 0.0.
        std::optional<double> autoHideAfter; // seconds
        friend bool operator==(const ShowMessage&, const ShowMessage&) = default;
    };
    struct HideMessage
    {
        friend bool operator==(const HideMessage&, const HideMessage&) = default;
    };
    struct SendCue
    {
        QString text;
        QDateTime now;
        // As with the message's hide time, nullopt and 0.0 are different values.
        std::optional<double> duration; // seconds
        friend bool operator==(const SendCue&, const SendCue&) = default;
    };
    struct ClearCue
    {
        friend bool operator==(const ClearCue&, const ClearCue&) = default;
    };
    // Takes back the cue just sent and puts back the one it replaced.
    struct UndoCue
    {
        // The whole cue, not an identifier, so it can be compared with the cue that is standing.
        StageCue sent;
        // Nullopt when the sent cue replaced none.
        std::optional<StageCue> restoring;
        QDateTime now;
        friend bool operator==(const UndoCue&, const UndoCue&) = default;
    };
    // Wraps the speaker timer's own action type, so a further timer command needs no new case in
    // this variant.
    struct SpeakerTimerChange
    {
        SpeakerTimerAction action;
        friend bool operator==(const SpeakerTimerChange&, const SpeakerTimerChange&) = default;
    };
    struct SetCopyright
    {
        CopyrightDisplay copyright;
        friend bool operator==(const SetCopyright&, const SetCopyright&) = default;
    };
    struct PresentationChanged
    {
        // The whole presentation as it now stands, not the difference from the one before.
        Presentation presentation;
        friend bool operator==(const PresentationChanged&, const PresentationChanged&) = default;
    };
    struct SetRunOverlay
    {
        // A complete overlay, not a single change: to skip one more slide, edit a copy of the
        // current overlay and send the result.
        RunOverlay overlay;
        friend bool operator==(const SetRunOverlay&, const SetRunOverlay&) = default;
    };
    // Slides added to the presentation while live; with `show` the first of them that
    // the run holds comes up at once.
    struct Added
    {
        // The order matters with `show`: for a, b, c where the run holds only b and c, b comes up.
        QList<ModelID<Slide>> slideIDs;
        bool show = false;
        friend bool operator==(const Added&, const Added&) = default;
    };
    // Names no slide, because the place to return to is kept in `AnchorMemory::returnPointID`.
    struct ReturnToAnchor
    {
        friend bool operator==(const ReturnToAnchor&, const ReturnToAnchor&) = default;
    };
    struct MarkSupporting
    {
        // Order counts when two of these actions are compared, although `AnchorMemory` keeps
        // supporting slides as a set.
        QList<ModelID<Slide>> slideIDs;
        friend bool operator==(const MarkSupporting&, const MarkSupporting&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<
            GoLive,
            EndLive,
            StartCountdown,
            CancelCountdown,
            Tick,
            CountdownChecked,
            Next,
            Previous,
            First,
            Last,
            GoTo,
            ToggleHold,
            ReleaseHold,
            RestoreFreeze,
            SetMessage,
            ShowMessage,
            HideMessage,
            SendCue,
            ClearCue,
            UndoCue,
            SpeakerTimerChange,
            SetCopyright,
            PresentationChanged,
            SetRunOverlay,
            Added,
            ReturnToAnchor,
            MarkSupporting>
            value;

    // The inner braces build the case and the outer ones fill `value` with it. Naming the case is
    // needed, since GoLive and Tick both hold just one moment.
    [[nodiscard]] static LiveAction goLive(const QDateTime& now) { return {GoLive{now}}; }
    [[nodiscard]] static LiveAction endLive() { return {EndLive{}}; }
    // Taken by value and moved on, so a caller that passes a temporary pays for no copy. The other
    // factories that move their arguments work the same way.
    [[nodiscard]] static LiveAction startCountdown(CountdownState countdown)
    {
        return {StartCountdown{std::move(countdown)}};
    }
    [[nodiscard]] static LiveAction cancelCountdown() { return {CancelCountdown{}}; }
    [[nodiscard]] static LiveAction tick(const QDateTime& now) { return {Tick{now}}; }
    [[nodiscard]] static LiveAction countdownChecked(std::optional<QString> blockedBy)
    {
        return {CountdownChecked{std::move(blockedBy)}};
    }
    [[nodiscard]] static LiveAction next() { return {Next{}}; }
    [[nodiscard]] static LiveAction previous() { return {Previous{}}; }
    [[nodiscard]] static LiveAction first() { return {First{}}; }
    [[nodiscard]] static LiveAction last() { return {Last{}}; }
    [[nodiscard]] static LiveAction goTo(const ModelID<Slide>& slideID) { return {GoTo{slideID}}; }
    [[nodiscard]] static LiveAction toggleHold(HoldKind kind, const QDateTime& now)
    {
        return {ToggleHold{kind, now}};
    }
    [[nodiscard]] static LiveAction releaseHold() { return {ReleaseHold{}}; }
    [[nodiscard]] static LiveAction restoreFreeze(FrozenFrame frame)
    {
        return {RestoreFreeze{std::move(frame)}};
    }
    [[nodiscard]] static LiveAction setMessage(QString text, LiveMessage::Style style)
    {
        return {SetMessage{std::move(text), style}};
    }
    // The braces fill the struct by position, so the arguments must follow its field order: text,
    // style, moment, hide time.
    [[nodiscard]] static LiveAction showMessage(
            QString text,
            LiveMessage::Style style,
            const QDateTime& now,
            std::optional<double> autoHideAfter)
    {
        return {ShowMessage{std::move(text), style, now, autoHideAfter}};
    }
    [[nodiscard]] static LiveAction hideMessage() { return {HideMessage{}}; }
    [[nodiscard]] static LiveAction sendCue(
            QString text,
            const QDateTime& now,
            std::optional<double> duration)
    {
        return {SendCue{std::move(text), now, duration}};
    }
    [[nodiscard]] static LiveAction clearCue() { return {ClearCue{}}; }
    [[nodiscard]] static LiveAction undoCue(
            StageCue sent,
            std::optional<StageCue> restoring,
            const QDateTime& now)
    {
        return {UndoCue{std::move(sent), std::move(restoring), now}};
    }
    [[nodiscard]] static LiveAction speakerTimer(SpeakerTimerAction action)
    {
        return {SpeakerTimerChange{std::move(action)}};
    }
    [[nodiscard]] static LiveAction setCopyright(CopyrightDisplay copyright)
    {
        return {SetCopyright{std::move(copyright)}};
    }
    [[nodiscard]] static LiveAction presentationChanged(Presentation presentation)
    {
        return {PresentationChanged{std::move(presentation)}};
    }
    [[nodiscard]] static LiveAction setRunOverlay(RunOverlay overlay)
    {
        return {SetRunOverlay{std::move(overlay)}};
    }
    [[nodiscard]] static LiveAction added(QList<ModelID<Slide>> slideIDs, bool show)
    {
        return {Added{std::move(slideIDs), show}};
    }
    [[nodiscard]] static LiveAction returnToAnchor() { return {ReturnToAnchor{}}; }
    [[nodiscard]] static LiveAction markSupporting(QList<ModelID<Slide>> slideIDs)
    {
        return {MarkSupporting{std::move(slideIDs)}};
    }

    // The variant compares the held case before the payload, so GoLive and Tick with the same
    // moment are unequal.
    friend bool operator==(const LiveAction&, const LiveAction&) = default;
};

// Equal actions must give equal hashes. A field added to a case but left out of its `payloadHash`
// overload keeps that rule, yet makes actions that differ only there collide.
[[nodiscard]] size_t qHash(const LiveAction& action, size_t seed = 0);

} // namespace qm
