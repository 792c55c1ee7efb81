#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideNode.h"

#include <QSet>
#include <QString>

#include <concepts>
#include <ranges>

namespace qm {

// Any sequence of slide-tree identities.
template<class R>
concept SlideNodeIDSequence =
        std::ranges::input_range<R> && std::convertible_to<std::ranges::range_reference_t<R>, SlideNode::ID>;

// What the slide-tree commands share: their item sets, the phrase their undo titles
// put after the verb, and taking items out of the tree.
namespace SlideItems {

template<SlideNodeIDSequence R>
[[nodiscard]] QSet<SlideNode::ID> idSet(const R& ids)
{
    QSet<SlideNode::ID> result;
    for (const auto& id : ids) {
        result.insert(SlideNode::ID(id));
    }
    return result;
}

// Each slide identifier as the `slide` identity; duplicates collapse.
template<std::ranges::input_range R>
requires std::convertible_to<std::ranges::range_reference_t<R>, ModelID<Slide>>
[[nodiscard]] QSet<SlideNode::ID> slideIDSet(const R& ids)
{
    QSet<SlideNode::ID> result;
    for (const auto& id : ids) {
        result.insert(SlideNode::ID{ModelID<Slide>(id)});
    }
    return result;
}

// "Slide" or "N Slides" for slides only, "Group" or "N Groups" for groups only, and
// "Slides" without a count for a mix.
[[nodiscard]] QString itemsPhrase(const QSet<SlideNode::ID>& items);

// Removes every top-level node named by an item (a group with all its slides), then
// every grouped slide named by a `slide` item. Groups left empty stay.
void removeItems(Presentation& presentation, const QSet<SlideNode::ID>& items);

} // namespace SlideItems

} // namespace qm
