/*
 * Decides which slides belong to supporting passages, where a step forward or back from a slide
 * lands, and how the way back to the anchor is worded. The methods given a run order turn it into
 * steps, let RunNavigation pick an index among them and read the entry at that index; those
 * without one build the steps from the state itself. Everything is worked out again on each call,
 * and nothing here changes the state.
 */
#include "model/live/LiveLookup.h"
#include "model/livestate/LiveState.h"
#include "model/livestate/RunNavigation.h"
#include "model/livestate/RunSteps.h"
#include "model/livestate/SlideLabels.h"
#include "model/presentation/SlideGroup.h"
#include "model/slidelist/SlideListText.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// Nothing marked supporting makes every step plain, so the return point is not needed.
std::optional<ModelID<Slide>> returnIDIfMarked(const LiveState& state)
{
    return state.anchor.supportingSlideIDs.isEmpty() ? std::nullopt : state.anchorReturnID();
}

} // namespace

// Read from the group itself and not from the run, so the answer does not depend on whether the
// run plays that slide. An anchor group without slides counts as no anchor slide.
std::optional<ModelID<Slide>> LiveState::anchorSlideID() const
{
    const SlideGroup* group = RunNavigation::anchorGroup(*this);
    if (!group || group->slides.isEmpty()) {
        return std::nullopt;
    }
    return group->slides.constFirst().id;
}

// The group is checked first, so without an anchor no steps are built.
std::optional<ModelID<Slide>> LiveState::anchorReturnID() const
{
    if (!RunNavigation::anchorGroup(*this)) {
        return std::nullopt;
    }
    return RunNavigation::anchorReturn(*this, RunSteps::of(*this).steps);
}

// Membership of the anchor group outweighs the mark: a marked slide that also sits in the anchor
// group is not supporting.
bool LiveState::isSupporting(const ModelID<Slide>& slideID) const
{
    if (!anchor.supportingSlideIDs.contains(slideID)) {
        return false;
    }
    const SlideGroup* anchorGroup = RunNavigation::anchorGroup(*this);
    // Without an anchor group nothing can overrule the mark, so marked slides still count as
    // supporting.
    if (!anchorGroup) {
        return true;
    }
    for (const Slide& slide : anchorGroup->slides) {
        if (slide.id == slideID) {
            return false;
        }
    }
    return true;
}

// Slides of one group get the same identifier and so form one passage, while a loose slide is a
// passage of its own. An unmarked slide gets none, even when its neighbours in the group are
// marked.
std::optional<SupportingPassageID> LiveState::supportingPassage(const ModelID<Slide>& slideID) const
{
    if (!isSupporting(slideID)) {
        return std::nullopt;
    }
    if (const SlideGroup* group = LiveLookup::groupContaining(presentation, slideID)) {
        return SupportingPassageID::group(group->id);
    }
    return SupportingPassageID::slide(slideID);
}

// Walks the presentation and not the run, so each slide is visited once, in document order,
// whatever the run skips or repeats.
QList<SupportingPassage> LiveState::supportingPassages() const
{
    QList<SupportingPassage> passages;
    if (anchor.supportingSlideIDs.isEmpty()) {
        return passages;
    }
    const RunNavigation::PassageLookup lookup(*this);
    const auto add = [&passages](const SupportingPassageID& id, const Slide& slide) {
        // Comparing with the last passage is enough because the slides of a group are visited one
        // after another. An unmarked slide between them adds nothing and does not split the
        // passage: with A and C marked in a group A, B, C, the result is one passage holding A and
        // C.
        if (!passages.isEmpty() && passages.constLast().id == id) {
            passages.last().slides.append(slide);
        } else {
            passages.append(SupportingPassage{id, {slide}});
        }
    };
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (const std::optional<SupportingPassageID> id = lookup.passageOf(slide->id)) {
                add(*id, *slide);
            }
            continue;
        }
        for (const Slide& grouped : std::get<SlideGroup>(node.value).slides) {
            if (const std::optional<SupportingPassageID> id = lookup.passageOf(grouped.id)) {
                add(*id, grouped);
            }
        }
    }
    return passages;
}

QHash<ModelID<Slide>, SupportingPassageID> LiveState::supportingPassagesBySlide(
        const QList<RunEntry>& runOrder) const
{
    if (anchor.supportingSlideIDs.isEmpty()) {
        return {};
    }
    return RunNavigation::passagesBySlide(
            *this,
            RunNavigation::stepsOf(runOrder, copyright.creditSlides(presentation)));
}

// The index found among the steps is used on the run order, so stepsOf has to give one step per
// entry in the same order. Without a marked slide or a return point this is the plain next slide.
std::optional<Slide> LiveState::nextSlideOrReturn(
        const ModelID<Slide>& after,
        const QList<RunEntry>& runOrder) const
{
    const std::optional<ModelID<Slide>> returnID = returnIDIfMarked(*this);
    if (!returnID) {
        return nextSlide(after, runOrder);
    }
    const QList<RunSteps::Step> steps =
            RunNavigation::stepsOf(runOrder, copyright.creditSlides(presentation));
    const std::optional<qsizetype> index =
            RunNavigation::next(steps, RunNavigation::passagesBySlide(*this, steps), after, returnID);
    if (!index) {
        return std::nullopt;
    }
    return runOrder.at(*index).slide;
}

// Mirrors nextSlideOrReturn, with the same need for steps and entries to line up.
std::optional<Slide> LiveState::previousSlideSkippingSupporting(
        const ModelID<Slide>& before,
        const QList<RunEntry>& runOrder) const
{
    const std::optional<ModelID<Slide>> returnID = returnIDIfMarked(*this);
    if (!returnID) {
        return previousSlide(before, runOrder);
    }
    const QList<RunSteps::Step> steps =
            RunNavigation::stepsOf(runOrder, copyright.creditSlides(presentation));
    const std::optional<qsizetype> index =
            RunNavigation::previous(steps, RunNavigation::passagesBySlide(*this, steps), before, returnID);
    if (!index) {
        return std::nullopt;
    }
    return runOrder.at(*index).slide;
}

std::optional<Slide> LiveState::upNext() const
{
    if (!operatorPosition) {
        return std::nullopt;
    }
    // The stage frame asks this for every published state: work on the steps and copy
    // only the slide that comes next.
    const RunSteps::Run run = RunSteps::of(*this);
    const std::optional<qsizetype> index = RunNavigation::nextFrom(*this, run.steps, *operatorPosition);
    if (!index) {
        return std::nullopt;
    }
    return RunNavigation::slideAt(*this, run, *index);
}

std::optional<Slide> LiveState::slideInRun(const ModelID<Slide>& slideID, const QList<RunEntry>& runOrder)
{
    for (const RunEntry& entry : runOrder) {
        if (entry.slide.id == slideID) {
            return entry.slide;
        }
    }
    return std::nullopt;
}

bool LiveState::nextReturnsToAnchor() const
{
    if (!operatorPosition || !supportingPassage(*operatorPosition)) {
        return false;
    }
    const std::optional<Slide> next = upNext();
    // Tested before the comparison so that the end of the run, where nothing comes next, does not
    // count as a return.
    if (!next) {
        return false;
    }
    const std::optional<ModelID<Slide>> returnID = anchorReturnID();
    return returnID && *returnID == next->id;
}

// Walks forward from the slide up next until the return point, collecting the steps in between.
// With the operator on 5:8 and 5:9 up next, the walk collects 5:10 and 5:11, then meets John 3:17,
// which gives "5:10–11, then back to John 3:17". The slide up next is where the walk starts and is
// not named in the line.
std::optional<QString> LiveState::returnLine() const
{
    if (!operatorPosition || !supportingPassage(*operatorPosition)) {
        return std::nullopt;
    }
    // One set of steps and one passage map serve every step of the walk, which copies
    // only the slides the line names.
    const RunSteps::Run run = RunSteps::of(*this);
    const std::optional<ModelID<Slide>> returnID = RunNavigation::anchorReturn(*this, run.steps);
    if (!returnID) {
        return std::nullopt;
    }
    const Slide* returnSlide = LiveLookup::slide(presentation, *returnID);
    if (!returnSlide) {
        return std::nullopt;
    }
    const QHash<ModelID<Slide>, SupportingPassageID> passages =
            RunNavigation::passagesBySlide(*this, run.steps);
    const auto indexAfter = [&](const ModelID<Slide>& after) {
        return RunNavigation::next(run.steps, passages, after, returnID);
    };
    const auto idAt = [&run](qsizetype index) {
        return run.steps.at(index).slideID;
    };

    const std::optional<qsizetype> upcoming = indexAfter(*operatorPosition);
    // With the return point itself up next there is no line; nextReturnsToAnchor covers that case.
    if (!upcoming || idAt(*upcoming) == *returnID) {
        return std::nullopt;
    }
    QList<qsizetype> remaining;
    QSet<ModelID<Slide>> seen;
    // The cursor moves only past slides that were collected, so after the loop it stands on the
    // last one before the return point, or still on the slide up next if none was collected.
    ModelID<Slide> cursor = idAt(*upcoming);
    // The guard keeps the walk finite on a run that would lead back on itself.
    while (const std::optional<qsizetype> step = indexAfter(cursor)) {
        const ModelID<Slide> id = idAt(*step);
        if (id == *returnID) {
            break;
        }
        if (id == *operatorPosition || seen.contains(id)) {
            return std::nullopt;
        }
        seen.insert(id);
        remaining.append(*step);
        cursor = id;
    }
    // The loop also ends when the run has no further step. Asking once more from the last cursor
    // tells the two endings apart, and a walk that never reaches the return point gives no line.
    const std::optional<qsizetype> back = indexAfter(cursor);
    if (!back || idAt(*back) != *returnID) {
        return std::nullopt;
    }

    const QString tail = u"back to "_s + SlideLabels::shortReference(*returnSlide);
    // The slide up next is the last one before the anchor, so only the way back is left to say.
    if (remaining.isEmpty()) {
        return tail;
    }
    const std::optional<Slide> first = RunNavigation::slideAt(*this, run, remaining.constFirst());
    const std::optional<Slide> last = RunNavigation::slideAt(*this, run, remaining.constLast());
    if (!first || !last) {
        return std::nullopt;
    }
    // Only the ends of the remaining stretch are named: a single slide gives "5:10", several give
    // the first label, a dash and the short label of the last.
    QString line = SlideLabels::chapterVerseLabel(*first);
    if (remaining.size() > 1) {
        line += u"\u2013"_s + SlideListText::listLabel(*last);
    }
    return line + u", then "_s + tail;
}

} // namespace qm
