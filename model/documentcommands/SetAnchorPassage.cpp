#include "model/documentcommands/SetAnchorPassage.h"

#include "model/documentcommands/DocumentSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString SetAnchorPassage::name() const
{
    return isAnchor ? u"Set Anchor Passage"_s : u"Remove Anchor Passage"_s;
}

PresentationEditResult SetAnchorPassage::apply(Presentation& presentation) const
{
    const SlideGroup* group = DocumentSteps::findGroup(std::as_const(presentation), groupID);
    if (!group) {
        return std::unexpected(PresentationEditError::groupNotFound(groupID));
    }
    if (group->isAnchor == isAnchor) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // Only setting is refused: a file may carry a song or user group marked as anchor,
    // and removing that mark must stay possible.
    if (isAnchor && !group->kind.isScripture()) {
        return std::unexpected(PresentationEditError::breaksInvariants(
                {PresentationInvariantViolation::anchorIsNotScripture(groupID)}));
    }
    for (SlideNode& node : presentation.nodes) {
        auto* each = std::get_if<SlideGroup>(&node.value);
        if (each && (each->isAnchor || each->id == groupID)) {
            each->isAnchor = isAnchor && each->id == groupID;
        }
    }
    PresentationChange change;
    change.structureChanged = true;
    return change;
}

} // namespace qm
