/*
 * Hands the slide, guide and typed position to GuidePositionChange::apply, whose result, success
 * or error, is returned unchanged.
 */
#include "model/documentcommands/SetGuidePosition.h"

#include "model/documentcommands/GuidePositionChange.h"

using namespace Qt::StringLiterals;

namespace qm {

QString SetGuidePosition::name() const
{
    return u"Set Guide Position"_s;
}

PresentationEditResult SetGuidePosition::apply(Presentation& presentation) const
{
    return GuidePositionChange::apply(presentation, slideID, guideID, position);
}

} // namespace qm
