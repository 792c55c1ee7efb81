/*
 * Replaces the frame of one layer and, when one is given, its rotation. Both are checked before
 * the slide is looked up. The action has no part in the edit itself and is read only for the undo
 * title.
 */
#include "model/commands/SetLayerFrame.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetLayerFrame::SetLayerFrame(
        ModelID<Layer> layer,
        ModelID<Slide> slide,
        SlideRect newFrame,
        std::optional<double> newRotation,
        Action gesture)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , frame(newFrame)
    , rotation(newRotation)
    , action(gesture)
{}

QString SetLayerFrame::name() const
{
    switch (action) {
    case Action::Move:
        return u"Move Layer"_s;
    case Action::Resize:
        return u"Resize Layer"_s;
    case Action::Rotate:
        return u"Rotate Layer"_s;
    }
    // Reached only if action holds a value outside the enumerators. Without a default case,
    // compilers can warn about a newly added gesture that the switch does not handle.
    return u"Move Layer"_s;
}

PresentationEditResult SetLayerFrame::apply(Presentation& presentation) const
{
    if (auto savable = CommandSteps::checkSavable(frame, u"frame"); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    if (rotation) {
        if (auto finite = CommandSteps::checkFinite(*rotation, u"rotation"_s); !finite) {
            return std::unexpected(std::move(finite.error()));
        }
    }
    return CommandSteps::updateLayer(presentation, slideID, layerID, [this](Layer& layer) {
        layer.frame = frame;
        // An absent rotation must not be written as 0: that would straighten a layer turned by 30
        // degrees when it is merely moved.
        if (rotation) {
            layer.rotation = *rotation;
        }
    });
}

} // namespace qm
