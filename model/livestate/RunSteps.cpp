#include "model/livestate/RunSteps.h"

#include "model/live/LiveLookup.h"
#include "model/livestate/LiveState.h"

#include <QHash>
#include <QSet>

#include <variant>

namespace qm::RunSteps {

namespace {

QList<Step> overlaidSteps(const LiveState& state)
{
    const RunOverlay& overlay = state.runOverlay;
    QList<Step> steps;
    if (!overlay.repeats.isEmpty()) {
        // Repeats change the order, so full entries are built here and only their identifiers and
        // skip marks are kept.
        const QList<RunEntry> entries = overlay.apply(state.presentation);
        steps.reserve(entries.size());
        for (const RunEntry& entry : entries) {
            steps.append(Step{entry.slide.id, entry.isSkipped, std::nullopt});
        }
        return steps;
    }
    // What the overlay gives without repeats: every slide in tree order.
    for (const SlideNode& node : state.presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            steps.append(Step{slide->id, overlay.isEffectivelySkipped(*slide), std::nullopt});
            continue;
        }
        for (const Slide& grouped : std::get<SlideGroup>(node.value).slides) {
            steps.append(Step{grouped.id, overlay.isEffectivelySkipped(grouped), std::nullopt});
        }
    }
    return steps;
}

} // namespace

// A placement names the step a credit goes before, counted in the list without credits. With steps
// A, B, C and a credit following B, the credit starts waiting at index 1 and is placed before
// index 2. Placements come out in ascending order, which the merge in of relies on.
QList<CreditPlacement> creditPlacements(
        const QList<Step>& steps,
        const QList<CopyrightCreditSlide>& credits,
        const Presentation& presentation)
{
    if (credits.isEmpty()) {
        return {};
    }
    const QSet<ModelID<Slide>> presentationSlideIDs = LiveLookup::slideIDs(presentation);

    QHash<ModelID<Slide>, qsizetype> creditAfter;
    // A slide identifier a crafted document repeats can stand in more than one run.
    QHash<ModelID<Slide>, QList<qsizetype>> creditsOfSource;
    for (qsizetype i = 0; i < credits.size(); ++i) {
        // Of several credits that follow the same slide only the first is placed.
        if (!creditAfter.contains(credits.at(i).followsSlideID)) {
            creditAfter.insert(credits.at(i).followsSlideID, i);
        }
        for (const ModelID<Slide>& source : credits.at(i).sourceSlideIDs) {
            creditsOfSource[source].append(i);
        }
    }

    // A credit starts out skipped and is shown as soon as one of its source slides has a playable
    // step.
    QList<bool> skipped(credits.size(), true);
    for (const Step& step : steps) {
        if (step.isSkipped) {
            continue;
        }
        const auto found = creditsOfSource.constFind(step.slideID);
        if (found != creditsOfSource.constEnd()) {
            for (const qsizetype i : *found) {
                skipped[i] = false;
            }
        }
    }

    QList<CreditPlacement> placements;
    std::optional<qsizetype> waiting;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const ModelID<Slide>& id = steps.at(i).slideID;
        // Repeated copies carry identifiers of their own: a credit waits past them.
        if (waiting && presentationSlideIDs.contains(id)) {
            placements.append(CreditPlacement{i, *waiting, skipped.at(*waiting)});
            waiting.reset();
        }
        // Looked up after placing, since one step can end the wait of one credit and start that of
        // another. Erasing the entry keeps a credit from being placed twice if the slide comes
        // again.
        const auto follows = creditAfter.constFind(id);
        if (follows != creditAfter.constEnd()) {
            waiting = *follows;
            creditAfter.erase(follows);
        }
    }
    if (waiting) {
        placements.append(CreditPlacement{steps.size(), *waiting, skipped.at(*waiting)});
    }
    return placements;
}

std::optional<qsizetype> indexOf(const QList<Step>& steps, const ModelID<Slide>& slideID)
{
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps.at(i).slideID == slideID) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> Run::indexOf(const ModelID<Slide>& slideID) const
{
    // Qualified, because the member hides the free function of the same name here.
    return RunSteps::indexOf(steps, slideID);
}

std::optional<ModelID<Slide>> Run::firstPlayable() const
{
    for (const Step& step : steps) {
        if (!step.isSkipped) {
            return step.slideID;
        }
    }
    return std::nullopt;
}

std::optional<ModelID<Slide>> Run::lastPlayable() const
{
    for (auto it = steps.crbegin(); it != steps.crend(); ++it) {
        if (!it->isSkipped) {
            return it->slideID;
        }
    }
    return std::nullopt;
}

// The scan goes on past the match to get the total. With A, B skipped and C, the counter of C is 2
// of 2 and B has none.
std::optional<SlideCounter> Run::counter(const ModelID<Slide>& slideID) const
{
    qint64 shown = 0;
    std::optional<qint64> number;
    for (const Step& step : steps) {
        if (step.isSkipped) {
            continue;
        }
        ++shown;
        if (!number && step.slideID == slideID) {
            number = shown;
        }
    }
    if (!number) {
        return std::nullopt;
    }
    return SlideCounter{*number, shown};
}

Run of(const LiveState& state)
{
    Run run;
    run.hasRepeats = !state.runOverlay.repeats.isEmpty();
    run.credits = state.copyright.creditSlides(state.presentation);
    QList<Step> overlaid = overlaidSteps(state);
    const QList<CreditPlacement> placements = creditPlacements(overlaid, run.credits, state.presentation);
    if (placements.isEmpty()) {
        run.steps = std::move(overlaid);
        return run;
    }
    run.steps.reserve(overlaid.size() + placements.size());
    qsizetype next = 0;
    for (const CreditPlacement& placement : placements) {
        // A placement at the end of the list drains all steps first, and the loop after the
        // placements then finds nothing left.
        while (next < placement.before) {
            run.steps.append(overlaid.at(next++));
        }
        run.steps.append(
                Step{run.credits.at(placement.credit).slide.id, placement.isSkipped, placement.credit});
    }
    while (next < overlaid.size()) {
        run.steps.append(overlaid.at(next++));
    }
    return run;
}

} // namespace qm::RunSteps
