#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/ContentSlot.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QString>

#include <variant>

namespace qm {

struct Layer;

// Writes a text into a slide: into a content slot, or into a text layer. A layer
// generated for a slot shows the slide's content, so its text goes into the content
// and the layer itself stays as it is.
struct SetText final : PresentationCommand
{
    // What is written to.
    struct Target
    {
        std::variant<ContentSlot, ModelID<Layer>> value;

        [[nodiscard]] static Target slot(const ContentSlot& slot) { return {slot}; }
        [[nodiscard]] static Target layer(const ModelID<Layer>& layer) { return {layer}; }

        friend bool operator==(const Target&, const Target&) = default;
    };

    SetText(QString newText, Target target, ModelID<Slide> in);
    SetText(QString newText, const ContentSlot& slot, ModelID<Slide> in);
    SetText(QString newText, const ModelID<Layer>& layer, ModelID<Slide> in);

    ModelID<Slide> slideID;
    Target target;
    QString text; // written as it is, neither trimmed nor compared with the old one

    // "Edit Text".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`; for a layer `layerNotFound`, then `notATextLayer`; for a slot,
    // or a layer's slot, `textNotEditable`. Nothing changes when it fails. The change
    // lists the slide.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

[[nodiscard]] size_t qHash(const SetText::Target& target, size_t seed = 0);

} // namespace qm
