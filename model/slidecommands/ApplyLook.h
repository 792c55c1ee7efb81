#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/slidecommands/SlideLook.h"

#include <QSet>
#include <QString>

namespace qm {

// Paste Style for slides: gives each slide the look's background, overrides and
// transition (absent ones included, which remove the slide's own), and its layout
// where the layout fits the slide's kind, rebuilding the layers when the layout
// changes. Content, notes, guides and the skip flag are never touched.
struct ApplyLook final : PresentationCommand
{
    template<IDSequence<Slide> R>
    ApplyLook(SlideLook pasted, const R& to)
        : look(std::move(pasted))
        , slideIDs(CommandSteps::idSet<Slide>(to))
    {}

    SlideLook look;
    QSet<ModelID<Slide>> slideIDs;

    // "Paste Style".
    [[nodiscard]] QString name() const override;
    // No slides is `nothingToChange`; a number of the look that could not be saved is
    // `valueOutOfRange`; a missing slide `slideNotFound`. Every slide is checked before
    // the first is restyled. The change lists every named slide.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
