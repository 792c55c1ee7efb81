#include "model/slidecommands/DeleteSlides.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString DeleteSlides::name() const
{
    return u"Delete "_s + SlideItems::itemsPhrase(items);
}

PresentationEditResult DeleteSlides::apply(Presentation& presentation) const
{
    if (auto exist = CommandSteps::checkNodesExist(items, presentation); !exist) {
        return std::unexpected(std::move(exist.error()));
    }
    SlideItems::removeItems(presentation, items);
    // An anchor group goes with its last slide like any other.
    presentation.removeEmptyGroups();

    PresentationChange change;
    change.structureChanged = true;
    return change;
}

} // namespace qm
