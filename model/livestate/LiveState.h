#pragma once

#include "model/content/TransitionSettings.h"
#include "model/core/ModelID.h"
#include "model/credits/CopyrightDisplay.h"
#include "model/live/ResolvedSlide.h"
#include "model/live/RunEntry.h"
#include "model/live/RunOverlay.h"
#include "model/live/SlideCounter.h"
#include "model/livestate/AnchorMemory.h"
#include "model/livestate/AudienceContent.h"
#include "model/livestate/AudienceFrame.h"
#include "model/livestate/LiveAction.h"
#include "model/livestate/LiveAddMemory.h"
#include "model/livestate/LiveHold.h"
#include "model/livestate/LiveMessage.h"
#include "model/livestate/LivePhase.h"
#include "model/livestate/MessageDraft.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/timers/CountdownState.h"
#include "model/timers/SpeakerTimer.h"
#include "model/timers/StageCue.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>
#include <ranges>

namespace qm {

// The whole state of one live show. It changes only through LiveReducer::reduce, one
// action at a time; everything the outputs show is derived from it on every read and
// nothing is cached. Lives in memory only.
//
// Equality covers every field, the presentation included: the session owner compares
// each reduced state with the previous one, several times a second. Copies share the
// presentation's lists and Qt's list comparison stops at a shared buffer, so an
// unchanged state compares in constant time.
struct LiveState
{
    Presentation presentation;
    LivePhase phase;
    std::optional<ModelID<Slide>> operatorPosition;
    LiveHold hold;
    bool isLeavingFreeze = false; // true only in the state of the action that ended a freeze
    LiveMessage message;
    MessageDraft messageDraft;
    RunOverlay runOverlay;
    std::optional<StageCue> cue;
    SpeakerTimer speakerTimer;
    CopyrightDisplay copyright;
    LiveAddMemory liveAdds;
    AnchorMemory anchor;

    // A session's starting state is this with the editor's presentation.
    LiveState() = default;
    LiveState(
            Presentation presentation,
            LivePhase phase,
            std::optional<ModelID<Slide>> operatorPosition,
            LiveHold hold,
            bool isLeavingFreeze,
            LiveMessage message,
            MessageDraft messageDraft,
            RunOverlay runOverlay,
            std::optional<StageCue> cue,
            SpeakerTimer speakerTimer,
            CopyrightDisplay copyright);

    // Changing the state as a whole.
    void apply(const LiveAction& action);
    [[nodiscard]] LiveState applying(const LiveAction& action) const;
    // One reduction per action in order; none at all for an empty sequence.
    template<std::ranges::input_range Actions>
    requires std::convertible_to < std::ranges::range_reference_t<Actions>,
    const LiveAction& > [[nodiscard]] LiveState applying(const Actions& actions) const
    {
        LiveState result = *this;
        for (const LiveAction& action : actions) {
            result.apply(action);
        }
        return result;
    }

    // The run order: the presentation with the run overlay applied and the credit
    // slides inserted.
    [[nodiscard]] QList<RunEntry> runOrder() const;
    // The first entry carrying the operator's slide, skipped or not.
    [[nodiscard]] std::optional<RunEntry> currentEntry() const;
    // The operator's place among the entries that are not skipped.
    [[nodiscard]] std::optional<SlideCounter> slideCounter() const;
    // The first entry after (before) the first one carrying the identifier that is
    // not skipped.
    [[nodiscard]] static std::optional<Slide> nextSlide(
            const ModelID<Slide>& after,
            const QList<RunEntry>& runOrder);
    [[nodiscard]] static std::optional<Slide> previousSlide(
            const ModelID<Slide>& before,
            const QList<RunEntry>& runOrder);
    // Seconds since going live, never negative; absent unless live.
    [[nodiscard]] std::optional<double> elapsed(const QDateTime& at) const;

    // The run order with the credit slides that the copyright policy asks for put
    // after the runs they credit, and after any repeated copies that follow them.
    [[nodiscard]] QList<RunEntry> withCopyrightSlides(const QList<RunEntry>& runOrder) const;
    // Any slide the show can show (presentation slide, repeated copy or credit slide)
    // with its style and the copyright line drawn on it.
    [[nodiscard]] ResolvedSlide resolved(const Slide& slide) const;
    [[nodiscard]] bool isCopyrightSlide(const ModelID<Slide>& slideID) const;
    [[nodiscard]] std::optional<QString> copyrightLine(const ModelID<Slide>& slideID) const;

    // The operator's slide as the show draws it.
    [[nodiscard]] std::optional<ResolvedSlide> currentSlide() const;
    [[nodiscard]] AudienceContent audienceContent() const;
    [[nodiscard]] bool isMessageShowing() const;
    [[nodiscard]] AudienceFrame audienceFrame() const;
    [[nodiscard]] TransitionSettings audienceTransition(const AudienceContent& content) const;
    [[nodiscard]] std::optional<CountdownState> countdown() const;
    // The audience outputs stay up while this holds.
    [[nodiscard]] bool isOnScreen() const;

    // -- Anchor passages, navigation and hold availability --

    // -- Run labels --

    // -- Song map --

    friend bool operator==(const LiveState&, const LiveState&) = default;
};

[[nodiscard]] size_t qHash(const LiveState& state, size_t seed = 0);

} // namespace qm
