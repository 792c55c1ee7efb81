/*
 * Flattens the slide tree into numbered rows and answers which slides those rows show. The two
 * queries work on the finished rows alone, so they reflect the collapsed groups and current slide
 * that rows was given.
 */
#include "model/slidelist/SlideListRows.h"

namespace qm::SlideListRows {

QList<SlideListRow> rows(
        const Presentation& presentation,
        const QSet<ModelID<SlideGroup>>& collapsedGroupIDs,
        const std::optional<ModelID<Slide>>& currentSlideID)
{
    QList<SlideListRow> result;
    result.reserve(presentation.nodes.size());
    qint64 number = 1;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            result.append({SlideListRow::Kind::slide(slide->id), number});
            ++number;
            continue;
        }
        const auto& group = std::get<SlideGroup>(node.value);
        // Skipped before front() is called, which needs a non-empty list.
        if (group.slides.isEmpty()) {
            continue;
        }
        const bool isCollapsed = collapsedGroupIDs.contains(group.id);
        ModelID<Slide> standIn = group.slides.front().id;
        if (isCollapsed && currentSlideID) {
            for (const Slide& slide : group.slides) {
                if (slide.id == *currentSlideID) {
                    standIn = slide.id;
                    break;
                }
            }
        }
        // The header doesn't advance the number, so it shares it with its first child. For a
        // slide, a group of three and a slide, the expanded rows read 1, 2, 2, 3, 4, 5 and the
        // collapsed ones 1, 2, 5.
        result.append({SlideListRow::Kind::group(group.id, isCollapsed, standIn), number});
        if (isCollapsed) {
            number += group.slides.size();
            continue;
        }
        for (const Slide& slide : group.slides) {
            result.append({SlideListRow::Kind::child(slide.id, group.id), number});
            ++number;
        }
    }
    return result;
}

QList<ModelID<Slide>> visibleSlideIDs(const QList<SlideListRow>& rows)
{
    QList<ModelID<Slide>> result;
    result.reserve(rows.size());
    for (const SlideListRow& row : rows) {
        if (const auto* group = std::get_if<SlideListRow::Kind::Group>(&row.kind.value)) {
            if (group->isCollapsed) {
                result.append(group->standIn);
            }
            continue;
        }
        result.append(row.selectionTarget());
    }
    return result;
}

std::optional<SlideListRow> rowShowing(const QList<SlideListRow>& rows, const ModelID<Slide>& slideID)
{
    for (const SlideListRow& row : rows) {
        if (const auto* group = std::get_if<SlideListRow::Kind::Group>(&row.kind.value)) {
            if (group->isCollapsed && group->standIn == slideID) {
                return row;
            }
            continue;
        }
        if (row.selectionTarget() == slideID) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace qm::SlideListRows
