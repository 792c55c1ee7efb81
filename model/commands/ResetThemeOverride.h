#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/commands/ThemeProperty.h"
#include "model/core/ModelID.h"

#include <QSet>

namespace qm {

// Returns slides to their theme for one property. Slides that follow the theme for
// it already are left out of the change.
struct ResetThemeOverride final : PresentationCommand
{
    template<IDSequence<Slide> IDs = QSet<ModelID<Slide>>>
    ResetThemeOverride(ThemeProperty reset, const IDs& ids)
        : slideIDs(CommandSteps::idSet<Slide>(ids))
        , property(reset)
    {}

    QSet<ModelID<Slide>> slideIDs;
    ThemeProperty property = ThemeProperty::HeadingFont;

    // "Reset " + the property's title + " to Theme": "Reset Heading font to Theme".
    [[nodiscard]] QString name() const override;
    // Every slide is looked up before the first is changed. A layout reset rebuilds
    // the slide's layers for the layout its theme now gives it.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
