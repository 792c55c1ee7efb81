/*
 * Supplies the undo title for a guide drag and hands the edit itself, with its checks, to the
 * shared guide position step.
 */
#include "model/documentcommands/MoveGuide.h"

#include "model/documentcommands/GuidePositionChange.h"

using namespace Qt::StringLiterals;

namespace qm {

QString MoveGuide::name() const
{
    return u"Move Guide"_s;
}

PresentationEditResult MoveGuide::apply(Presentation& presentation) const
{
    return GuidePositionChange::apply(presentation, slideID, guideID, position);
}

} // namespace qm
