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
#include "model/livestate/HoldUnavailableReason.h"
#include "model/livestate/LiveAction.h"
#include "model/livestate/LiveAddMemory.h"
#include "model/livestate/LiveHold.h"
#include "model/livestate/LiveMessage.h"
#include "model/livestate/LivePhase.h"
#include "model/livestate/MessageDraft.h"
#include "model/livestate/PassageMap.h"
#include "model/livestate/RunSlideLabel.h"
#include "model/livestate/SongMap.h"
#include "model/livestate/SupportingPassage.h"
#include "model/livestate/SupportingPassageID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/timers/CountdownState.h"
#include "model/timers/SpeakerTimer.h"
#include "model/timers/StageCue.h"

#include <QDateTime>
#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>
#include <ranges>

namespace qm {

struct StageFrame;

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
    // The same for the operator's slide already resolved, as `currentSlide` gives it.
    [[nodiscard]] AudienceContent audienceContent(const std::optional<ResolvedSlide>& current) const;
    [[nodiscard]] bool isMessageShowing() const;
    [[nodiscard]] AudienceFrame audienceFrame() const;
    [[nodiscard]] TransitionSettings audienceTransition(const AudienceContent& content) const;
    [[nodiscard]] std::optional<CountdownState> countdown() const;
    // The audience outputs stay up while this holds.
    [[nodiscard]] bool isOnScreen() const;

    // -- Anchor passages, navigation and hold availability --

    // The first slide of the anchor group.
    [[nodiscard]] std::optional<ModelID<Slide>> anchorSlideID() const;
    // The anchor slide the show goes back to: the return point while the run still
    // holds it, else the first anchor slide the run plays, else the first one it holds.
    [[nodiscard]] std::optional<ModelID<Slide>> anchorReturnID() const;
    // Marked supporting and not a slide of the anchor group.
    [[nodiscard]] bool isSupporting(const ModelID<Slide>& slideID) const;
    [[nodiscard]] std::optional<SupportingPassageID> supportingPassage(const ModelID<Slide>& slideID) const;
    // One per group (or loose slide) with marked slides, in presentation order.
    [[nodiscard]] QList<SupportingPassage> supportingPassages() const;
    // The passage of each entry that belongs to one; a credit slide belongs to the
    // passage of the entry before it.
    [[nodiscard]] QHash<ModelID<Slide>, SupportingPassageID> supportingPassagesBySlide(
            const QList<RunEntry>& runOrder) const;

    // Where `next` and `previous` go from a slide: with an anchor, supporting passages
    // are passed over from outside them, and the end of one returns to the anchor.
    [[nodiscard]] std::optional<Slide> nextSlideOrReturn(
            const ModelID<Slide>& after,
            const QList<RunEntry>& runOrder) const;
    [[nodiscard]] std::optional<Slide> previousSlideSkippingSupporting(
            const ModelID<Slide>& before,
            const QList<RunEntry>& runOrder) const;
    // The slide `next` goes to from the operator's position.
    [[nodiscard]] std::optional<Slide> upNext() const;
    // The first entry carrying the identifier, skipped or not.
    [[nodiscard]] static std::optional<Slide> slideInRun(
            const ModelID<Slide>& slideID,
            const QList<RunEntry>& runOrder);
    // On a supporting slide, with the return point up next.
    [[nodiscard]] bool nextReturnsToAnchor() const;
    // What is left of the supporting passage and where the show goes back to, such as
    // "5:10–11, then back to John 3:17".
    [[nodiscard]] std::optional<QString> returnLine() const;

    // The slide the audience outputs show, under any hold but a freeze the operator's.
    [[nodiscard]] std::optional<ModelID<Slide>> liveSlideID() const;
    // Under a freeze, on a slide other than the frozen one.
    [[nodiscard]] bool isNavigatingPrivately() const;
    // The frozen slide's place among the entries that are not skipped.
    [[nodiscard]] std::optional<SlideCounter> frozenSlideCounter() const;
    // None when the hold can be used.
    [[nodiscard]] std::optional<HoldUnavailableReason> unavailableReason(HoldKind kind, bool hasLogo) const;

    // -- Run labels --
    // The slide's place among the shown entries of the run order and its short name;
    // none when no entry carries that identifier.
    [[nodiscard]] std::optional<RunSlideLabel> runLabel(const ModelID<Slide>& slideID) const;

    // -- Passage map --
    // Phase `live`; false while idle and during a countdown.
    [[nodiscard]] bool isLive() const;
    // The anchor and supporting passages as rows of chips, while live with a scripture
    // slide in view; absent without a scripture anchor or a slide to return to.
    [[nodiscard]] std::optional<PassageMap> passageMap() const;

    // -- Song map --
    // The song holding the operator's slide (or, without one, the first shown entry) as
    // its sections in run order; absent outside a song section run's group.
    [[nodiscard]] std::optional<SongMap> songMap() const;
    // The document number written beside a run-order entry: "7", or "3r" for a repeated
    // copy of slide 3; absent for a credit slide or an unknown identifier.
    [[nodiscard]] std::optional<QString> runNumberLabel(const ModelID<Slide>& slideID) const;

    // -- Stage --
    // What the stage display shows of the show, recomputed on every read.
    [[nodiscard]] StageFrame stageFrame() const;
    // The name of the group holding the slide, or holding the slide a repeated copy
    // repeats; none for a loose slide, a credit slide or an unknown identifier.
    [[nodiscard]] std::optional<QString> groupName(const ModelID<Slide>& slideID) const;

    friend bool operator==(const LiveState&, const LiveState&) = default;
};

[[nodiscard]] size_t qHash(const LiveState& state, size_t seed = 0);

} // namespace qm
