#pragma once

#include "model/coding/JsonCoding.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/core/SlideRect.h"

#include <QHashFunctions>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

struct Layer;

// Places, sizes and turns one layer of any kind. Any finite frame is stored as given:
// zero or negative sizes and frames off the canvas included.
struct SetLayerFrame final : PresentationCommand
{
    // The gesture that produced the frame; it chooses the undo title only.
    enum class Action {
        Move,
        Resize,
        Rotate,
    };

    SetLayerFrame(
            ModelID<Layer> layer,
            ModelID<Slide> slide,
            SlideRect newFrame,
            std::optional<double> newRotation,
            Action gesture);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    SlideRect frame;
    std::optional<double> rotation; // absent: the layer keeps its own
    Action action = Action::Move;

    // "Move Layer", "Resize Layer" or "Rotate Layer".
    [[nodiscard]] QString name() const override;
    // A frame or rotation that is not finite is `valueOutOfRange` ("frame.x" ...,
    // "rotation"), before the slide is looked up.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

constexpr auto rawTexts(std::type_identity<SetLayerFrame::Action>)
{
    using Action = SetLayerFrame::Action;
    return std::to_array<RawText<Action>>(
            {{Action::Move, u"move"}, {Action::Resize, u"resize"}, {Action::Rotate, u"rotate"}});
}

inline size_t qHash(SetLayerFrame::Action action, size_t seed = 0)
{
    return qHash(rawText(action), seed);
}

} // namespace qm
