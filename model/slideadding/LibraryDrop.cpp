/*
 * Works out what a library drop does: where new content lands in the list, which row takes a
 * theme, and the frame of a new media layer. List positions are left to the code that handles
 * drags within the list, while a theme target is looked up in the presentation itself. A media
 * layer starts from the usual defaults and then has its frame replaced by one fitted and placed
 * around the drop point.
 */
#include "model/slideadding/LibraryDrop.h"

#include "model/presentation/SlideNode.h"
#include "model/slideadding/SlideListDrop.h"
#include "model/slidecommands/NewLayerDefaults.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace qm::LibraryDrop {

namespace {

constexpr double kBoxWidth = NewLayerDefaults::mediaSize.width;
constexpr double kBoxHeight = NewLayerDefaults::mediaSize.height;

// Centred on the coordinate, then kept within [0, extent - length]. A coordinate that is
// no number lands at 0 rather than making a frame that cannot be saved.
double placed(double centre, double length, double extent)
{
    double origin = std::round(centre - length * 0.5);
    // Written as a negated comparison so that NaN is caught too; `origin <= 0` would be false for
    // it and let it through.
    if (!(origin > 0)) {
        origin = 0;
    }
    // On an extent of 1920, a length of 960 centred at 1800 starts at 1320 and is pulled back to
    // 960. A length beyond the extent makes the limit 0, so the layer starts at the edge and runs
    // over the far side.
    double limit = extent - length;
    if (limit < 0) {
        limit = 0;
    }
    if (origin > limit) {
        origin = limit;
    }
    return origin;
}

} // namespace

std::optional<SlidePosition> position(
        const SlideListDropTarget& target,
        Addition addition,
        const QList<SlideListRow>& rows,
        const Presentation& presentation)
{
    // The list rules expect the set of nodes being dragged. A newly generated identifier matches
    // no existing node, and its type tells whether a slide or a group is coming.
    const SlideNode::ID placeholder = addition == Addition::Group
                                              ? SlideNode::ID{ModelID<SlideGroup>::generate()}
                                              : SlideNode::ID{ModelID<Slide>::generate()};
    return SlideListDrop::destination(QSet<SlideNode::ID>{placeholder}, target, rows, presentation);
}

std::optional<SlideListRowID> themeTarget(const SlideListRowID& row, const Presentation& presentation)
{
    if (const auto* group = std::get_if<SlideListRowID::Group>(&row.value)) {
        if (!presentation.group(group->groupID)) {
            return std::nullopt;
        }
        return row;
    }
    const ModelID<Slide> slideID = std::holds_alternative<SlideListRowID::Slide>(row.value)
                                           ? std::get<SlideListRowID::Slide>(row.value).slideID
                                           : std::get<SlideListRowID::Child>(row.value).slideID;
    // The presentation, not the kind of row, decides whether the slide is grouped, and a slide it
    // no longer holds gives no target.
    if (const std::optional<SlideGroup> group = presentation.groupContaining(slideID)) {
        return SlideListRowID::group(group->id);
    }
    if (presentation.slide(slideID)) {
        return SlideListRowID::slide(slideID);
    }
    return std::nullopt;
}

AddContext contextForDropOutsideRows(
        const Presentation& presentation,
        const std::optional<ModelID<Slide>>& selection)
{
    if (!presentation.nodes.isEmpty()) {
        return AddContext::at(SlidePosition::end(presentation));
    }
    return AddContext::design(selection);
}

Layer mediaLayer(const MediaRef& media, const SlidePoint& point, const SlideSize& slide)
{
    Layer layer = media.mediaType == MediaRef::MediaType::Video ? NewLayerDefaults::videoLayer(media, slide)
                                                                : NewLayerDefaults::imageLayer(media, slide);
    double width = kBoxWidth;
    double height = kBoxHeight;
    // Without a usable pixel size the layer takes the whole box; the checks also keep zero out of
    // the divisions below.
    if (media.pixelSize && media.pixelSize->width > 0 && media.pixelSize->height > 0) {
        const double pixelWidth = double(media.pixelSize->width);
        const double pixelHeight = double(media.pixelSize->height);
        // The smaller ratio makes both sides fit. It is not capped at 1, so small media is
        // enlarged: 100 by 100 scales by 5.4 to 540 by 540.
        const double scale = std::min(kBoxHeight / pixelHeight, kBoxWidth / pixelWidth);
        width = std::round(scale * pixelWidth);
        height = std::round(scale * pixelHeight);
    }
    layer.frame = {
            placed(point.x, width, slide.width),
            placed(point.y, height, slide.height),
            width,
            height,
    };
    return layer;
}

} // namespace qm::LibraryDrop
