#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SlidePosition.h"
#include "model/slideadding/AddContext.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

// Where added content goes in the slide tree, and the line that tells the operator so
// before anything is added.
namespace AddPlacement {

// Whether content is added as loose slides or as one group.
enum class Addition {
    Slides,
    Group,
};

inline size_t qHash(Addition addition, size_t seed = 0)
{
    return ::qHash(int(addition), seed);
}

// Designing and live: directly after the top-level node holding the slide (so after its
// whole group), else the end. An explicit position is kept when it is valid in the
// presentation, else the end.
[[nodiscard]] SlidePosition position(const AddContext& context, const Presentation& presentation);

// As above, except that groups never nest: an addition holding a group that is aimed
// into a top-level group goes directly after that group.
[[nodiscard]] SlidePosition position(
        const AddContext& context,
        const QList<SlideNode>& adding,
        const Presentation& presentation);

// The group a position lies in; absent at the top level.
[[nodiscard]] std::optional<ModelID<SlideGroup>> groupID(const SlidePosition& position);

// "Goes at the start", or "Goes after slide 3 · Welcome" naming the slide just before
// the insertion point by its group's name, or by its own label when it is ungrouped.
[[nodiscard]] QString placementLine(
        const AddContext& context,
        Addition addition,
        const Presentation& presentation);

} // namespace AddPlacement

} // namespace qm
