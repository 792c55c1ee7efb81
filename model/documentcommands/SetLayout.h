#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/LayoutID.h"
#include "model/core/ModelID.h"
#include "model/presentation/SlideLayout.h"

#include <QSet>
#include <QString>

namespace qm {

// Gives slides a built-in layout, or sends them back to their theme's default, and
// rebuilds their generated layers; the user's own layers stay.
struct SetLayout final : PresentationCommand
{
    QSet<ModelID<Slide>> slideIDs;

    template<IDSequence<Slide> IDs>
    SetLayout(const IDs& slides, const LayoutID& layout)
        : slideIDs(CommandSteps::idSet<Slide>(slides))
        , m_layout(SlideLayout::named(layout))
    {}

    template<IDSequence<Slide> IDs>
    [[nodiscard]] static SetLayout followingTheme(const IDs& slides)
    {
        return SetLayout(CommandSteps::idSet<Slide>(slides), SlideLayout::themeDefault());
    }

    // Named or theme default; fixed when the command is made.
    [[nodiscard]] const SlideLayout& layout() const { return m_layout; }

    // "Change Layout".
    [[nodiscard]] QString name() const override;
    // `nothingToChange`, `unknownLayout` (before any slide is looked at), then per slide
    // `slideNotFound` or `layoutNotForKind`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    SetLayout(QSet<ModelID<Slide>> slides, SlideLayout layout)
        : slideIDs(std::move(slides))
        , m_layout(std::move(layout))
    {}

    SlideLayout m_layout;
};

} // namespace qm
