#pragma once

#include "model/core/ModelID.h"
#include "model/credits/CopyrightCreditSlide.h"
#include "model/live/RunEntry.h"
#include "model/livestate/RunSteps.h"
#include "model/livestate/SupportingPassageID.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace qm {

struct LiveState;
struct Slide;
struct SlideGroup;

// The anchor rules of stepping through a live run, on steps rather than whole entries so
// that the reducer copies no slide per key press. The state's queries over a run order
// and the reducer's navigation share these.
namespace RunNavigation {

// Which supporting passage a slide belongs to; built once per query with one walk of
// the slide tree, so that classifying a whole run does not search the tree per entry.
class PassageLookup final
{
public:
    explicit PassageLookup(const LiveState& state);

    [[nodiscard]] bool isAnchorSlide(const ModelID<Slide>& slideID) const;
    [[nodiscard]] bool isSupporting(const ModelID<Slide>& slideID) const;
    [[nodiscard]] std::optional<SupportingPassageID> passageOf(const ModelID<Slide>& slideID) const;

private:
    QSet<ModelID<Slide>> m_marked;
    QSet<ModelID<Slide>> m_anchorSlideIDs;
    // The first group holding each marked slide.
    QHash<ModelID<Slide>, ModelID<SlideGroup>> m_groupOfMarked;
};

// The presentation's anchor group: the first group marked as the anchor, or null.
[[nodiscard]] const SlideGroup* anchorGroup(const LiveState& state);

// `anchorReturnID` over the steps of the state's own run.
[[nodiscard]] std::optional<ModelID<Slide>> anchorReturn(
        const LiveState& state,
        const QList<RunSteps::Step>& steps);

// The passage of each step that belongs to one; a credit step keeps the passage of the
// step before it. A later step with the same identifier wins.
[[nodiscard]] QHash<ModelID<Slide>, SupportingPassageID> passagesBySlide(
        const LiveState& state,
        const QList<RunSteps::Step>& steps);

// The step `next` goes to from the first step carrying `after`, and the one `previous`
// goes to from the first carrying `before`. Without a return point the plain
// neighbouring playable steps. Both are also plain when nothing is marked supporting,
// so a caller may then pass no return point without finding it.
[[nodiscard]] std::optional<qsizetype> next(
        const QList<RunSteps::Step>& steps,
        const QHash<ModelID<Slide>, SupportingPassageID>& passages,
        const ModelID<Slide>& after,
        const std::optional<ModelID<Slide>>& returnID);
[[nodiscard]] std::optional<qsizetype> previous(
        const QList<RunSteps::Step>& steps,
        const QHash<ModelID<Slide>, SupportingPassageID>& passages,
        const ModelID<Slide>& before,
        const std::optional<ModelID<Slide>>& returnID);

// `next` and `previous` from a slide of the state's own run, `steps` being its steps:
// the return point and the passage map are found only when something is marked.
[[nodiscard]] std::optional<qsizetype> nextFrom(
        const LiveState& state,
        const QList<RunSteps::Step>& steps,
        const ModelID<Slide>& after);
[[nodiscard]] std::optional<qsizetype> previousFrom(
        const LiveState& state,
        const QList<RunSteps::Step>& steps,
        const ModelID<Slide>& before);

// The steps of a run order built already; a credit slide's step carries its index in
// `credits`.
[[nodiscard]] QList<RunSteps::Step> stepsOf(
        const QList<RunEntry>& runOrder,
        const QList<CopyrightCreditSlide>& credits);

// The slide of a step of the state's own run, copying only that slide; absent for an
// index outside the run.
[[nodiscard]] std::optional<Slide> slideAt(const LiveState& state, const RunSteps::Run& run, qsizetype index);

} // namespace RunNavigation

} // namespace qm
