/*
 * Answers what the show plays and what the audience sees, all derived on each call from the fields
 * of one LiveState. Changes go through LiveReducer, which returns a new state; the other methods
 * here only read. The run order is the presentation under the run overlay with credit slides
 * merged in, and the operator's position picks an entry from it. That entry is resolved to a
 * styled slide, which phase and hold may then replace before it becomes the audience frame.
 */
#include "model/livestate/LiveState.h"

#include "model/content/OptionalHash.h"
#include "model/layout/LayoutEngine.h"
#include "model/live/LiveLookup.h"
#include "model/livestate/LiveReducer.h"
#include "model/livestate/RunSteps.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/StyleResolution.h"
#include "model/timers/TimeMath.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// The result points into the list passed in, so callers keep that list in a local for as long as
// they use the entry.
const RunEntry* firstEntry(const QList<RunEntry>& runOrder, const ModelID<Slide>& slideID)
{
    for (const RunEntry& entry : runOrder) {
        if (entry.slide.id == slideID) {
            return &entry;
        }
    }
    return nullptr;
}

const CopyrightCreditSlide* creditSlideWithID(
        const QList<CopyrightCreditSlide>& credits,
        const ModelID<Slide>& slideID)
{
    for (const CopyrightCreditSlide& credit : credits) {
        if (credit.slide.id == slideID) {
            return &credit;
        }
    }
    return nullptr;
}

// A credit slide is laid out when it is shown, under the theme of the run it credits.
ResolvedSlide resolvedCredit(const CopyrightCreditSlide& credit, const Presentation& presentation)
{
    const Theme* theme = nullptr;
    // A credit without a group theme, or whose theme the presentation no longer holds, falls back
    // to the presentation's theme.
    if (credit.groupThemeID) {
        theme = PresentationThemes::find(presentation, *credit.groupThemeID);
    }
    if (!theme) {
        theme = &PresentationThemes::presentationTheme(presentation);
    }
    // Works on a copy, because the credit keeps its slide without this layout.
    Slide slide = credit.slide;
    slide.layers = LayoutEngine::layers(slide, *theme);
    // The layout engine gives new layers fresh identifiers. Derived from the credit
    // slide's own, they are the same on every call, so an unchanged state keeps giving
    // an equal frame and nothing is published or drawn again.
    for (qsizetype i = 0; i < slide.layers.size(); ++i) {
        slide.layers[i].id = ModelID<Layer>(QUuid::createUuidV5(slide.id.rawValue(), u"layer %1"_s.arg(i)));
    }
    ResolvedSlideStyle style =
            StyleResolution::resolveWithGroupTheme(slide, credit.groupThemeID, presentation);
    return ResolvedSlide{std::move(slide), std::move(style), std::nullopt};
}

} // namespace

// The live-add and anchor memories take no argument: they start out at their defaults and are
// filled by actions.
LiveState::LiveState(
        Presentation presentation_,
        LivePhase phase_,
        std::optional<ModelID<Slide>> operatorPosition_,
        LiveHold hold_,
        bool isLeavingFreeze_,
        LiveMessage message_,
        MessageDraft messageDraft_,
        RunOverlay runOverlay_,
        std::optional<StageCue> cue_,
        SpeakerTimer speakerTimer_,
        CopyrightDisplay copyright_)
    : presentation(std::move(presentation_))
    , phase(std::move(phase_))
    , operatorPosition(operatorPosition_)
    , hold(std::move(hold_))
    , isLeavingFreeze(isLeavingFreeze_)
    , message(std::move(message_))
    , messageDraft(std::move(messageDraft_))
    , runOverlay(std::move(runOverlay_))
    , cue(std::move(cue_))
    , speakerTimer(std::move(speakerTimer_))
    , copyright(std::move(copyright_))
{}

void LiveState::apply(const LiveAction& action)
{
    *this = LiveReducer::reduce(*this, action);
}

LiveState LiveState::applying(const LiveAction& action) const
{
    return LiveReducer::reduce(*this, action);
}

QList<RunEntry> LiveState::runOrder() const
{
    // The overlay comes first, so credits are placed by the order that is really played, repeats
    // and skips included.
    return withCopyrightSlides(runOverlay.apply(presentation));
}

std::optional<RunEntry> LiveState::currentEntry() const
{
    if (!operatorPosition) {
        return std::nullopt;
    }
    if (runOverlay.repeats.isEmpty()) {
        // Without repeats an entry is a presentation slide or a credit slide; find it
        // without building every entry.
        const RunSteps::Run run = RunSteps::of(*this);
        const std::optional<qsizetype> index = run.indexOf(*operatorPosition);
        if (!index) {
            return std::nullopt;
        }
        const RunSteps::Step& step = run.steps.at(*index);
        // `step.credit` is an index into this run's own credits, not a place in the run.
        if (step.credit) {
            return RunEntry{run.credits.at(*step.credit).slide, step.isSkipped, std::nullopt};
        }
        if (const Slide* slide = LiveLookup::slide(presentation, step.slideID)) {
            return RunEntry{*slide, step.isSkipped, std::nullopt};
        }
    }
    // Reached with repeats, whose copies exist only as built entries, or when the presentation
    // lookup found no slide.
    const QList<RunEntry> entries = runOrder();
    if (const RunEntry* entry = firstEntry(entries, *operatorPosition)) {
        return *entry;
    }
    return std::nullopt;
}

std::optional<SlideCounter> LiveState::slideCounter() const
{
    if (!operatorPosition) {
        return std::nullopt;
    }
    return RunSteps::of(*this).counter(*operatorPosition);
}

std::optional<Slide> LiveState::nextSlide(const ModelID<Slide>& after, const QList<RunEntry>& runOrder)
{
    // For an unknown slide the search stops at the end of the list and the second loop never runs,
    // so nothing is returned. With A, a skipped B and C, the slide after A is C, and after C there
    // is none.
    qsizetype i = 0;
    while (i < runOrder.size() && runOrder.at(i).slide.id != after) {
        ++i;
    }
    for (++i; i < runOrder.size(); ++i) {
        if (!runOrder.at(i).isSkipped) {
            return runOrder.at(i).slide;
        }
    }
    return std::nullopt;
}

std::optional<Slide> LiveState::previousSlide(const ModelID<Slide>& before, const QList<RunEntry>& runOrder)
{
    qsizetype i = 0;
    while (i < runOrder.size() && runOrder.at(i).slide.id != before) {
        ++i;
    }
    // Needed here, unlike in `nextSlide`: stepping back from the end would otherwise offer the
    // last entry as the one before an unknown slide.
    if (i == runOrder.size()) {
        return std::nullopt;
    }
    for (--i; i >= 0; --i) {
        if (!runOrder.at(i).isSkipped) {
            return runOrder.at(i).slide;
        }
    }
    return std::nullopt;
}

std::optional<double> LiveState::elapsed(const QDateTime& at) const
{
    const auto* live = phase.as<LivePhase::Live>();
    if (!live) {
        return std::nullopt;
    }
    const double seconds = TimeMath::secondsBetween(live->startedAt, at);
    // A moment before the start counts as zero, so two seconds early gives 0 rather than -2.
    return seconds > 0 ? seconds : 0;
}

QList<RunEntry> LiveState::withCopyrightSlides(const QList<RunEntry>& runOrder) const
{
    const QList<CopyrightCreditSlide> credits = copyright.creditSlides(presentation);
    if (credits.isEmpty()) {
        return runOrder;
    }
    QList<RunSteps::Step> steps;
    steps.reserve(runOrder.size());
    // Placement needs only each entry's identifier and skip mark, so no slide is copied for it.
    for (const RunEntry& entry : runOrder) {
        steps.append(RunSteps::Step{entry.slide.id, entry.isSkipped, std::nullopt});
    }
    const QList<RunSteps::CreditPlacement> placements =
            RunSteps::creditPlacements(steps, credits, presentation);

    QList<RunEntry> result;
    result.reserve(runOrder.size() + placements.size());
    qsizetype next = 0;
    // `before` is an index into the order without credits, and the merge relies on placements
    // coming in ascending order. With three entries and credits before 1 and 3, the result is
    // entry 0, credit, entries 1 and 2, credit; the second credit lands at the end because 3 is
    // the size of the list.
    for (const RunSteps::CreditPlacement& placement : placements) {
        while (next < placement.before) {
            result.append(runOrder.at(next++));
        }
        result.append(RunEntry{credits.at(placement.credit).slide, placement.isSkipped, std::nullopt});
    }
    while (next < runOrder.size()) {
        result.append(runOrder.at(next++));
    }
    return result;
}

ResolvedSlide LiveState::resolved(const Slide& slide) const
{
    const QList<CopyrightCreditSlide> credits = copyright.creditSlides(presentation);
    if (const CopyrightCreditSlide* credit = creditSlideWithID(credits, slide.id)) {
        return resolvedCredit(*credit, presentation);
    }
    // The whole run order is built only for a slide the presentation does not hold, which may be a
    // repeat's copy. If no such entry is found, the slide is resolved as given.
    if (!LiveLookup::slide(presentation, slide.id)) {
        const QList<RunEntry> entries = runOrder();
        const RunEntry* entry = firstEntry(entries, slide.id);
        if (entry && entry->repeatSource) {
            return entry->resolved(presentation);
        }
    }
    ResolvedSlide result = ResolvedSlide::of(slide, presentation);
    result.copyrightLine = copyrightLine(slide.id);
    return result;
}

bool LiveState::isCopyrightSlide(const ModelID<Slide>& slideID) const
{
    // The list of credits is a temporary, so the pointer may only be compared within this
    // expression, never kept.
    return creditSlideWithID(copyright.creditSlides(presentation), slideID) != nullptr;
}

std::optional<QString> LiveState::copyrightLine(const ModelID<Slide>& slideID) const
{
    return copyright.line(slideID, presentation, runOverlay.skippedSlideIDs);
}

std::optional<ResolvedSlide> LiveState::currentSlide() const
{
    const std::optional<RunEntry> entry = currentEntry();
    if (!entry) {
        return std::nullopt;
    }
    return resolved(entry->slide);
}

namespace {

// What the audience sees; `current` gives the operator's slide as the show draws it
// and is only asked for when a slide is shown.
template<class Current>
AudienceContent audienceOf(const LiveState& state, Current current)
{
    // The phase is asked before the hold, so a hold has no effect on the picture until the show is
    // live.
    if (const auto* countdown = state.phase.as<LivePhase::Countdown>()) {
        return AudienceContent::countdown(countdown->state);
    }
    if (state.phase.is<LivePhase::Idle>()) {
        return AudienceContent::idle();
    }
    // A freeze gives back the content stored when it was taken, so moves by the operator do not
    // reach the audience.
    if (const auto* freeze = state.hold.as<LiveHold::Freeze>()) {
        return freeze->frame.content;
    }
    if (state.hold.is<LiveHold::Blank>()) {
        return AudienceContent::black();
    }
    if (state.hold.is<LiveHold::Logo>()) {
        return AudienceContent::logo();
    }
    // Freeze, blank and logo have returned by now, which spares them the cost of resolving a
    // slide. Without a slide the audience gets black, even under clear text.
    std::optional<ResolvedSlide> slide = current();
    if (!slide) {
        return AudienceContent::black();
    }
    if (state.hold.is<LiveHold::ClearText>()) {
        return AudienceContent::slideBackground(std::move(*slide));
    }
    return AudienceContent::slide(std::move(*slide));
}

} // namespace

AudienceContent LiveState::audienceContent() const
{
    return audienceOf(*this, [this] { return currentSlide(); });
}

// For a caller that has already resolved the operator's slide; it must come from this same state,
// as nothing here checks it.
AudienceContent LiveState::audienceContent(const std::optional<ResolvedSlide>& current) const
{
    return audienceOf(*this, [&current] { return current; });
}

bool LiveState::isMessageShowing() const
{
    // A countdown can carry a message too; only idle rules it out by phase.
    return message.isVisible && !message.text.isEmpty() && !phase.is<LivePhase::Idle>()
           && !hold.hidesMessage();
}

AudienceFrame LiveState::audienceFrame() const
{
    AudienceFrame frame;
    frame.content = audienceContent();
    // Phase and hold are the present ones even under a freeze, where the content is the stored
    // one.
    frame.phase = phase;
    frame.hold = hold.kind();
    if (isMessageShowing()) {
        frame.message = message;
    }
    // Both calls below read the content, so it has to be set before them.
    frame.transition = audienceTransition(frame.content);
    frame.videoIntents = frame.content.videoIntents(hold.is<LiveHold::Freeze>());
    return frame;
}

TransitionSettings LiveState::audienceTransition(const AudienceContent& content) const
{
    using Kind = TransitionSettings::Kind;
    // The reducer clears this mark at the start of every action, so the fade applies only to the
    // state in which the freeze was released.
    if (isLeavingFreeze) {
        // Leaving a freeze always fades, so the frozen picture never jumps away.
        const TransitionSettings preferred =
                presentation.defaultTransition
                        ? *presentation.defaultTransition
                        : PresentationThemes::presentationTheme(presentation).transition;
        // A preferred crossfade keeps its duration; with a cut as the default, the standard fade
        // is used instead.
        return preferred.kind == Kind::Crossfade ? TransitionSettings::crossfade(preferred.duration)
                                                 : kStandardFade;
    }
    // A slide brings its own resolved transition, which outranks the presentation's default.
    if (const std::optional<ResolvedSlide> shown = content.resolvedSlide()) {
        return shown->style.transition.value;
    }
    if (content.is<AudienceContent::Idle>()) {
        return TransitionSettings::cut();
    }
    // Content that is neither a slide nor idle, such as black or the logo, takes the
    // presentation's default and then its theme's transition.
    if (presentation.defaultTransition) {
        return *presentation.defaultTransition;
    }
    return PresentationThemes::presentationTheme(presentation).transition;
}

std::optional<CountdownState> LiveState::countdown() const
{
    if (const auto* countdown = phase.as<LivePhase::Countdown>()) {
        return countdown->state;
    }
    return std::nullopt;
}

bool LiveState::isOnScreen() const
{
    // A countdown counts as on screen, so this is not a test for being live.
    return !phase.is<LivePhase::Idle>();
}

size_t qHash(const LiveState& state, size_t seed)
{
    // Every field the constructor sets goes in, along with the two memories it leaves at their
    // defaults; the freeze-leaving mark therefore affects the hash as well.
    seed = qHashMulti(seed, state.presentation, state.phase);
    seed = detail::qHashOptional(state.operatorPosition, seed);
    seed = qHashMulti(
            seed,
            state.hold,
            state.isLeavingFreeze,
            state.message,
            state.messageDraft,
            state.runOverlay);
    seed = detail::qHashOptional(state.cue, seed);
    return qHashMulti(seed, state.speakerTimer, state.copyright, state.liveAdds, state.anchor);
}

} // namespace qm
