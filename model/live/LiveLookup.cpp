#include "model/live/LiveLookup.h"

#include <variant>

namespace qm::LiveLookup {

namespace {

const Slide* findIn(const QList<Slide>& slides, const ModelID<Slide>& id)
{
    for (const Slide& slide : slides) {
        if (slide.id == id) {
            return &slide;
        }
    }
    return nullptr;
}

} // namespace

const Slide* slide(const Presentation& presentation, const ModelID<Slide>& id)
{
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* single = std::get_if<Slide>(&node.value)) {
            if (single->id == id) {
                return single;
            }
        } else if (const Slide* found = findIn(std::get<SlideGroup>(node.value).slides, id)) {
            return found;
        }
    }
    return nullptr;
}

const SlideGroup* groupContaining(const Presentation& presentation, const ModelID<Slide>& id)
{
    for (const SlideNode& node : presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (group && findIn(group->slides, id)) {
            return group;
        }
    }
    return nullptr;
}

QSet<ModelID<Slide>> slideIDs(const Presentation& presentation)
{
    QSet<ModelID<Slide>> ids;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* single = std::get_if<Slide>(&node.value)) {
            ids.insert(single->id);
        } else {
            for (const Slide& grouped : std::get<SlideGroup>(node.value).slides) {
                ids.insert(grouped.id);
            }
        }
    }
    return ids;
}

} // namespace qm::LiveLookup
