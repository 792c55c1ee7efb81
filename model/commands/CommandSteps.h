#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"
#include "model/layout/LayoutEngine.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/PresentationChange.h"
#include "model/presentation/PresentationEditError.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideNode.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <concepts>
#include <expected>
#include <ranges>
#include <type_traits>
#include <utility>

namespace qm {

// Any sequence of identifiers of one kind; commands keep them as a set.
template<class R, class Marker>
concept IDSequence = std::ranges::input_range<
        R> && std::convertible_to<std::ranges::range_reference_t<R>, ModelID<Marker>>;

// The steps that the edit commands share, in the order every `apply` runs them:
// emptiness, the command's own values, the slide, the layers, then the change.
namespace CommandSteps {

using Checked = std::expected<void, PresentationEditError>;

enum class CountedNoun {
    Layer,
    Slide,
};

// The verb and the singular noun for exactly one ("Move Layer"), else the verb, the
// count and the plural ("Move 3 Layers", "Group 0 Slides").
[[nodiscard]] QString countedTitle(QStringView verb, qsizetype count, CountedNoun noun);

template<class Marker, IDSequence<Marker> R>
[[nodiscard]] QSet<ModelID<Marker>> idSet(const R& ids)
{
    QSet<ModelID<Marker>> result;
    for (const auto& id : ids) {
        result.insert(ModelID<Marker>(id));
    }
    return result;
}

// The change of an edit of one slide's content or look: that slide, no flags.
[[nodiscard]] PresentationChange slideChange(const ModelID<Slide>& slide);

// Value checks, made before anything is looked up.

// A length (a corner radius, a blur) is finite and not below zero; negative zero
// passes. Otherwise `valueOutOfRange` with the field path.
[[nodiscard]] Checked checkLength(double value, const QString& fieldPath);
// Every number the document stores must be finite: JSON has no form for the others,
// so one of them would make the presentation unsavable.
[[nodiscard]] Checked checkFinite(double value, const QString& fieldPath);

namespace detail {
// "style" and ["effect", "shadow", "_0", "blur"] give "style.effect.shadow.blur";
// array steps are written as brackets: "layers[2].frame.x".
[[nodiscard]] QString fieldPath(QStringView field, const QStringList& codingPath);
[[nodiscard]] PresentationEditError unsavable(QStringView field, const QStringList& codingPath);
} // namespace detail

// The value holds no number that saving would refuse; otherwise `valueOutOfRange` with
// the path of the first such number below `field`. Encoding is the test, so that it
// stays exact as the value types grow.
template<class T>
[[nodiscard]] Checked checkSavable(const T& value, QStringView field)
{
    JsonWriter writer;
    (void)writer.write(value);
    if (!writer.failed()) {
        return {};
    }
    return std::unexpected(detail::unsavable(field, writer.error()->codingPath));
}

// A name trimmed of white space and line breaks at both ends; `emptyName` when nothing
// is left.
[[nodiscard]] std::expected<QString, PresentationEditError> trimmedName(const QString& name);

// Lookups. They read the presentation in place and copy nothing.

// The first slide with the identifier in document order, top level or grouped.
[[nodiscard]] const Slide* findSlide(const Presentation& presentation, const ModelID<Slide>& id);
// The index of the first layer with the identifier, or -1.
[[nodiscard]] qsizetype layerIndex(const Slide& slide, const ModelID<Layer>& id);

// The slide check: `slideNotFound` when no slide has the identifier.
[[nodiscard]] std::expected<const Slide*, PresentationEditError> requireSlide(
        const Presentation& presentation,
        const ModelID<Slide>& id);

// The node check: an empty set is `nothingToChange`; a slide identifier that names no
// slide (top level or grouped) is `slideNotFound`, a group identifier that names no
// top-level group `groupNotFound`.
[[nodiscard]] Checked checkNodesExist(const QSet<SlideNode::ID>& ids, const Presentation& presentation);

// The layer existence check: every identifier names a layer of the slide, else
// `layerNotFound` with the layer and the slide.
template<IDSequence<Layer> IDs>
[[nodiscard]] Checked checkLayersExist(const IDs& ids, const Slide& slide)
{
    for (const auto& id : ids) {
        if (layerIndex(slide, id) < 0) {
            return std::unexpected(PresentationEditError::layerNotFound(id, slide.id));
        }
    }
    return {};
}

// The error for a layer that is not of the kind a command works on.
template<class Case>
[[nodiscard]] PresentationEditError wrongLayerKind(const ModelID<Layer>& layer)
{
    if constexpr (std::same_as<Case, TextLayer>) {
        return PresentationEditError::notATextLayer(layer);
    } else if constexpr (std::same_as<Case, ImageLayer>) {
        return PresentationEditError::notAnImageLayer(layer);
    } else if constexpr (std::same_as<Case, VideoLayer>) {
        return PresentationEditError::notAVideoLayer(layer);
    } else {
        static_assert(std::same_as<Case, ShapeLayer>, "a layer kind");
        return PresentationEditError::notAShapeLayer(layer);
    }
}

// The layer kind check on a slide already found: each identifier names a layer
// (`layerNotFound`) of the kind `Case` (`notATextLayer` and so on).
template<class Case, IDSequence<Layer> IDs>
[[nodiscard]] Checked checkLayerKinds(const IDs& ids, const Slide& slide)
{
    for (const auto& id : ids) {
        const qsizetype index = layerIndex(slide, id);
        if (index < 0) {
            return std::unexpected(PresentationEditError::layerNotFound(id, slide.id));
        }
        if (!slide.layers.at(index).kind.template as<Case>()) {
            return std::unexpected(wrongLayerKind<Case>(id));
        }
    }
    return {};
}

// The same, looking the slide up first (`slideNotFound`).
template<class Case, IDSequence<Layer> IDs>
[[nodiscard]] Checked checkLayerKinds(
        const IDs& ids,
        const ModelID<Slide>& slideID,
        const Presentation& presentation)
{
    auto slide = requireSlide(presentation, slideID);
    if (!slide) {
        return std::unexpected(std::move(slide.error()));
    }
    return checkLayerKinds<Case>(ids, **slide);
}

// The change of one slide through `Presentation::updateSlide` (a copy stored back only
// when the change succeeds; `slideNotFound` without the slide), giving the change of an
// edit of that slide alone.
template<class Change>
[[nodiscard]] PresentationEditResult changeSlide(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        Change&& change)
{
    if (auto changed = presentation.updateSlide(slideID, change); !changed) {
        return std::unexpected(std::move(changed.error()));
    }
    return slideChange(slideID);
}

// The layer update step on a slide: finds the first layer with the identifier
// (`layerNotFound`), changes a copy of it, and when the copy differs stores it and
// marks a layout-generated layer's layout custom. A failing change leaves the slide
// alone.
template<class Change>
[[nodiscard]] Checked updateLayer(Slide& slide, const ModelID<Layer>& layerID, Change&& change)
{
    const qsizetype index = layerIndex(slide, layerID);
    if (index < 0) {
        return std::unexpected(PresentationEditError::layerNotFound(layerID, slide.id));
    }
    Layer layer = slide.layers.at(index);
    if (auto changed = qm::detail::runEditChange(change, layer); !changed) {
        return changed;
    }
    if (layer == slide.layers.at(index)) {
        return {};
    }
    slide.layers[index] = std::move(layer);
    LayoutEngine::markLayoutCustom(slide, layerID);
    return {};
}

// The update step for a change of one kind's record: a layer of another kind fails
// with the kind's error before anything changes.
template<class Case, class Change>
[[nodiscard]] Checked updateLayerOfKind(Slide& slide, const ModelID<Layer>& layerID, Change&& change)
{
    return updateLayer(slide, layerID, [&change, &layerID](Layer& layer) -> Checked {
        Case* payload = layer.kind.template as<Case>();
        if (!payload) {
            return std::unexpected(wrongLayerKind<Case>(layerID));
        }
        return qm::detail::runEditChange(change, *payload);
    });
}

// The whole step for one layer of one slide: the slide (`slideNotFound`), then the
// update above. The change lists the slide also when the layer ended as it was.
template<class Change>
[[nodiscard]] PresentationEditResult updateLayer(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        const ModelID<Layer>& layerID,
        Change&& change)
{
    return changeSlide(presentation, slideID, [&](Slide& slide) {
        return updateLayer(slide, layerID, change);
    });
}

template<class Case, class Change>
[[nodiscard]] PresentationEditResult updateLayerOfKind(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        const ModelID<Layer>& layerID,
        Change&& change)
{
    return changeSlide(presentation, slideID, [&](Slide& slide) {
        return updateLayerOfKind<Case>(slide, layerID, change);
    });
}

// Sets one flag of several layers of a slide (hidden, locked): none given is
// `nothingToChange`, then the slide, then every layer must exist. Flags are no layout
// matter, so generated layers stay generated.
[[nodiscard]] inline PresentationEditResult setLayersFlag(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        const QSet<ModelID<Layer>>& layerIDs,
        bool Layer::*flag,
        bool value)
{
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    return changeSlide(presentation, slideID, [&](Slide& slide) -> Checked {
        if (auto exist = checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        for (Layer& layer : slide.layers) {
            if (layerIDs.contains(layer.id)) {
                layer.*flag = value;
            }
        }
        return {};
    });
}

} // namespace CommandSteps

} // namespace qm
