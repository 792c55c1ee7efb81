/*
 * Steps forward and back through a live run, working on indexes into its list of steps. nextFrom
 * and previousFrom gather the return point and the map from slides to passages, then hand both to
 * next or previous, which read only their arguments. Without a return point the map is ignored and
 * the nearest playable step wins. slideAt turns an index back into a slide, so the index, the
 * steps and the state have to belong to the same run.
 */
#include "model/livestate/RunNavigation.h"

#include "model/livestate/LiveState.h"
#include "model/presentation/SlideGroup.h"

#include <variant>

namespace qm::RunNavigation {

namespace {

using RunSteps::indexOf;

std::optional<SupportingPassageID> passageAt(
        const QList<RunSteps::Step>& steps,
        const QHash<ModelID<Slide>, SupportingPassageID>& passages,
        qsizetype index)
{
    const auto found = passages.constFind(steps.at(index).slideID);
    if (found == passages.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

// The search does not wrap: from the last playable step there is no next one.
std::optional<qsizetype> plainNext(const QList<RunSteps::Step>& steps, qsizetype from)
{
    for (qsizetype i = from + 1; i < steps.size(); ++i) {
        if (!steps.at(i).isSkipped) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> plainPrevious(const QList<RunSteps::Step>& steps, qsizetype from)
{
    for (qsizetype i = from - 1; i >= 0; --i) {
        if (!steps.at(i).isSkipped) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

PassageLookup::PassageLookup(const LiveState& state)
    : m_marked(state.anchor.supportingSlideIDs)
{
    // Anchor slides are gathered even with nothing marked, because isAnchorSlide answers from them
    // alone; only the walk for marked slides can be left out then.
    if (const SlideGroup* anchor = anchorGroup(state)) {
        for (const Slide& slide : anchor->slides) {
            m_anchorSlideIDs.insert(slide.id);
        }
    }
    if (m_marked.isEmpty()) {
        return;
    }
    for (const SlideNode& node : state.presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (!group) {
            continue;
        }
        for (const Slide& slide : group->slides) {
            if (m_marked.contains(slide.id) && !m_groupOfMarked.contains(slide.id)) {
                m_groupOfMarked.insert(slide.id, group->id);
            }
        }
    }
}

bool PassageLookup::isAnchorSlide(const ModelID<Slide>& slideID) const
{
    return m_anchorSlideIDs.contains(slideID);
}

bool PassageLookup::isSupporting(const ModelID<Slide>& slideID) const
{
    // Being in the anchor group outweighs the mark, so a marked anchor slide belongs to no
    // supporting passage.
    return m_marked.contains(slideID) && !isAnchorSlide(slideID);
}

std::optional<SupportingPassageID> PassageLookup::passageOf(const ModelID<Slide>& slideID) const
{
    if (!isSupporting(slideID)) {
        return std::nullopt;
    }
    const auto group = m_groupOfMarked.constFind(slideID);
    if (group != m_groupOfMarked.constEnd()) {
        return SupportingPassageID::group(*group);
    }
    // A marked slide outside any group is a passage by itself, so from the first of two such
    // neighbours next returns to the anchor, not to the second.
    return SupportingPassageID::slide(slideID);
}

// The pointer leads into the state's own nodes, so it must not outlive them or a change to them.
const SlideGroup* anchorGroup(const LiveState& state)
{
    for (const SlideNode& node : state.presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (group && group->isAnchor) {
            return group;
        }
    }
    return nullptr;
}

// Prefers the stored return point if it is an anchor slide in the run, then the first playable
// anchor step, then the first anchor step. With A1 skipped, A2 playable and no stored point the
// result is A2; with both skipped it is A1. The scan cannot stop at A2, since the stored point may
// stand further on.
std::optional<ModelID<Slide>> anchorReturn(const LiveState& state, const QList<RunSteps::Step>& steps)
{
    const SlideGroup* anchor = anchorGroup(state);
    if (!anchor) {
        return std::nullopt;
    }
    QSet<ModelID<Slide>> anchorIDs;
    for (const Slide& slide : anchor->slides) {
        anchorIDs.insert(slide.id);
    }
    const std::optional<ModelID<Slide>>& returnPoint = state.anchor.returnPointID;
    std::optional<ModelID<Slide>> firstPlayable;
    std::optional<ModelID<Slide>> first;
    for (const RunSteps::Step& step : steps) {
        if (!anchorIDs.contains(step.slideID)) {
            continue;
        }
        // The return point counts even on a skipped entry.
        if (returnPoint && step.slideID == *returnPoint) {
            return returnPoint;
        }
        if (!first) {
            first = step.slideID;
        }
        if (!firstPlayable && !step.isSkipped) {
            firstPlayable = step.slideID;
        }
    }
    return firstPlayable ? firstPlayable : first;
}

QHash<ModelID<Slide>, SupportingPassageID> passagesBySlide(
        const LiveState& state,
        const QList<RunSteps::Step>& steps)
{
    QHash<ModelID<Slide>, SupportingPassageID> passages;
    if (state.anchor.supportingSlideIDs.isEmpty()) {
        return passages;
    }
    const PassageLookup lookup(state);
    // Carried from step to step for the credits; a credit ahead of every slide has no passage.
    std::optional<SupportingPassageID> current;
    for (const RunSteps::Step& step : steps) {
        if (!step.credit) {
            current = lookup.passageOf(step.slideID);
        }
        if (current) {
            passages.insert(step.slideID, *current);
        } else {
            // Without the removal an earlier step's passage would remain for an identifier whose
            // last step has none.
            passages.remove(step.slideID);
        }
    }
    return passages;
}

// Take the steps A (anchor), S1 and S2 (one supporting passage) and X (outside), with A as the
// return point. From A both S steps are passed over and the result is 3, X. From S1 it is 2. From
// S2 the next playable step is outside the passage, so the result is 0, back at A.
std::optional<qsizetype> next(
        const QList<RunSteps::Step>& steps,
        const QHash<ModelID<Slide>, SupportingPassageID>& passages,
        const ModelID<Slide>& after,
        const std::optional<ModelID<Slide>>& returnID)
{
    const std::optional<qsizetype> from = indexOf(steps, after);
    if (!from) {
        return std::nullopt;
    }
    if (!returnID) {
        return plainNext(steps, *from);
    }
    const std::optional<SupportingPassageID> current = passageAt(steps, passages, *from);
    for (qsizetype i = *from + 1; i < steps.size(); ++i) {
        // A skipped step does not end the passage: the first playable step after it decides.
        if (steps.at(i).isSkipped) {
            continue;
        }
        const std::optional<SupportingPassageID> passage = passageAt(steps, passages, i);
        if (!current) {
            // From outside, supporting passages are passed over.
            if (!passage) {
                return i;
            }
            continue;
        }
        // Whatever ends the passage, the anchor comes next.
        return passage == current ? std::optional(i) : indexOf(steps, *returnID);
    }
    // At the end of the run a passage still leads back to the anchor; from outside there is no
    // next step.
    return current ? indexOf(steps, *returnID) : std::nullopt;
}

std::optional<qsizetype> previous(
        const QList<RunSteps::Step>& steps,
        const QHash<ModelID<Slide>, SupportingPassageID>& passages,
        const ModelID<Slide>& before,
        const std::optional<ModelID<Slide>>& returnID)
{
    const std::optional<qsizetype> from = indexOf(steps, before);
    if (!from) {
        return std::nullopt;
    }
    if (!returnID) {
        return plainPrevious(steps, *from);
    }
    // Backwards never returns to the anchor: it leaves the passage for the slides
    // outside any, passing over other passages.
    const std::optional<SupportingPassageID> current = passageAt(steps, passages, *from);
    // In the run A, S1, S2, X, going back from X passes over both S steps to A, because an empty
    // current matches only steps outside any passage. From S2 the result is S1, and from S1 it is
    // A.
    for (qsizetype i = *from - 1; i >= 0; --i) {
        if (steps.at(i).isSkipped) {
            continue;
        }
        const std::optional<SupportingPassageID> passage = passageAt(steps, passages, i);
        if (!passage || passage == current) {
            return i;
        }
    }
    return std::nullopt;
}

namespace {

// With nothing marked supporting both steps are the plain ones: no return point and no
// passage map are needed.
struct Anchoring
{
    std::optional<ModelID<Slide>> returnID;
    QHash<ModelID<Slide>, SupportingPassageID> passages;
};

Anchoring anchoring(const LiveState& state, const QList<RunSteps::Step>& steps)
{
    Anchoring result;
    if (state.anchor.supportingSlideIDs.isEmpty()) {
        return result;
    }
    result.returnID = anchorReturn(state, steps);
    // With marks but no anchor step in the run the map stays empty; next and previous then step
    // through supporting slides like any others.
    if (result.returnID) {
        result.passages = passagesBySlide(state, steps);
    }
    return result;
}

} // namespace

std::optional<qsizetype> nextFrom(
        const LiveState& state,
        const QList<RunSteps::Step>& steps,
        const ModelID<Slide>& after)
{
    const Anchoring anchor = anchoring(state, steps);
    return next(steps, anchor.passages, after, anchor.returnID);
}

std::optional<qsizetype> previousFrom(
        const LiveState& state,
        const QList<RunSteps::Step>& steps,
        const ModelID<Slide>& before)
{
    const Anchoring anchor = anchoring(state, steps);
    return previous(steps, anchor.passages, before, anchor.returnID);
}

// Gives one step per entry in the same order, so an index fits both lists.
QList<RunSteps::Step> stepsOf(const QList<RunEntry>& runOrder, const QList<CopyrightCreditSlide>& credits)
{
    QHash<ModelID<Slide>, qsizetype> creditIndex;
    for (qsizetype i = 0; i < credits.size(); ++i) {
        creditIndex.insert(credits.at(i).slide.id, i);
    }
    QList<RunSteps::Step> steps;
    steps.reserve(runOrder.size());
    for (const RunEntry& entry : runOrder) {
        std::optional<qsizetype> credit;
        if (const auto found = creditIndex.constFind(entry.slide.id); found != creditIndex.constEnd()) {
            credit = *found;
        }
        steps.append(RunSteps::Step{entry.slide.id, entry.isSkipped, credit});
    }
    return steps;
}

std::optional<Slide> slideAt(const LiveState& state, const RunSteps::Run& run, qsizetype index)
{
    if (index < 0 || index >= run.steps.size()) {
        return std::nullopt;
    }
    const RunSteps::Step& step = run.steps.at(index);
    if (step.credit) {
        if (*step.credit < 0 || *step.credit >= run.credits.size()) {
            return std::nullopt;
        }
        return run.credits.at(*step.credit).slide;
    }
    if (run.hasRepeats) {
        // Repeated copies exist only in the full run order, which matches the steps.
        const QList<RunEntry> entries = state.runOrder();
        if (index >= entries.size()) {
            return std::nullopt;
        }
        return entries.at(index).slide;
    }
    // Without repeats the steps are the slides in document order, credits between them.
    qsizetype place = 0;
    // The index counts credits but the slide tree does not: in the steps slide, credit, slide the
    // index 2 becomes place 1.
    for (qsizetype i = 0; i < index; ++i) {
        if (!run.steps.at(i).credit) {
            ++place;
        }
    }
    // A top-level slide takes one off place and a passed group its size. With one top-level slide
    // before a group of three, place 2 becomes 1 at the group and picks its second slide.
    for (const SlideNode& node : state.presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (place == 0) {
                return *slide;
            }
            --place;
            continue;
        }
        const QList<Slide>& grouped = std::get<SlideGroup>(node.value).slides;
        if (place < grouped.size()) {
            return grouped.at(place);
        }
        place -= grouped.size();
    }
    return std::nullopt;
}

} // namespace qm::RunNavigation
