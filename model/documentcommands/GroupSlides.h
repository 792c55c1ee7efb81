#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

namespace qm {

// Gathers slides, wherever they stand, into a new user group placed where the first
// of them stood.
struct GroupSlides final : PresentationCommand
{
    QSet<ModelID<Slide>> slideIDs;
    QString groupName; // used as given: neither trimmed nor tested
    ModelID<SlideGroup> groupID;

    // The name the slide list gives a new group.
    [[nodiscard]] static QString defaultName();

    template<IDSequence<Slide> IDs>
    GroupSlides(const IDs& slides, const QString& name, const ModelID<SlideGroup>& newGroupID)
        : slideIDs(CommandSteps::idSet<Slide>(slides))
        , groupName(name)
        , groupID(newGroupID)
    {}

    // "Group Slide", "Group 3 Slides".
    [[nodiscard]] QString name() const override;
    // `nothingToChange`, `slideNotFound`, `duplicateID` (the group identifier is taken).
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
