/*
 * Turns a layout into slide layers. The `layers` overloads settle which layout applies, look it up
 * among the built-in definitions and, when one is found, hand it to the overload that merges new
 * slot layers with the user's own. Earlier slot layers are read back from the slide, so their
 * identity and flags survive a rebuild. `markLayoutCustom` changes the slide's layout choice and
 * `layoutAfterReset` computes the way back. `refreshThemeDefaultLayouts` compares two states of a
 * presentation and stores rebuilt layers in it directly.
 */
#include "model/layout/LayoutEngine.h"

#include "model/core/ModelLog.h"
#include "model/layout/BuiltInLayouts.h"
#include "model/layout/ContentSlotLayout.h"
#include "model/layout/SlotContent.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/StyleResolution.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::LayoutEngine {

namespace {

QList<Layer> userLayers(const Slide& slide)
{
    QList<Layer> result;
    for (const Layer& layer : slide.layers) {
        if (!layer.slot) {
            result.append(layer);
        }
    }
    return result;
}

// What a placement shows for the slide's content, or nothing.
std::optional<Layer::Kind> generatedKind(const SlideContent& content, const SlotPlacement& placement)
{
    // Text needs both a value from the content and a text placement. An empty string still counts
    // as a value and yields a layer.
    if (ContentSlotLayout::isText(placement.slot)) {
        if (!SlotContent::text(content, placement.slot) || !placement.text) {
            return std::nullopt;
        }
        return Layer::Kind::text(TextLayer{QString(), placement.text->textStyle()});
    }
    const std::optional<MediaContent> media = SlotContent::media(content, placement.slot);
    if (!media) {
        return std::nullopt;
    }
    // Unlike text, media does not need its placement: without one the corners are square.
    const double cornerRadius = placement.media ? placement.media->cornerRadius : 0;
    if (const auto* image = std::get_if<ImageFill>(&media->value)) {
        return Layer::Kind::image(ImageLayer{*image, false, false, cornerRadius, LayerBlendMode::Normal});
    }
    // Media that is not an image must hold a video here, because `std::get` throws for any other
    // alternative.
    return Layer::Kind::video(VideoLayer{std::get<VideoFill>(media->value), cornerRadius});
}

// Gives the first slide with the identifier, in node order, the layers.
void replaceLayers(Presentation& presentation, const ModelID<Slide>& id, const QList<Layer>& layers)
{
    for (SlideNode& node : presentation.nodes) {
        if (auto* slide = std::get_if<Slide>(&node.value)) {
            if (slide->id == id) {
                slide->layers = layers;
                return;
            }
            continue;
        }
        for (Slide& slide : std::get<SlideGroup>(node.value).slides) {
            if (slide.id == id) {
                slide.layers = layers;
                return;
            }
        }
    }
}

} // namespace

std::optional<LayoutID> layoutID(const Slide& slide, const Theme& theme)
{
    if (const auto* named = std::get_if<SlideLayout::Named>(&slide.layout.value)) {
        return named->id;
    }
    // A custom layout without a base falls through to the theme's default, just like a slide that
    // follows the theme.
    if (const auto* custom = std::get_if<SlideLayout::Custom>(&slide.layout.value);
        custom && custom->basedOn) {
        return custom->basedOn;
    }
    return theme.defaultLayout(slide.kind());
}

QList<Layer> layers(const Slide& slide, const Theme& theme)
{
    return layers(slide, layoutID(slide, theme));
}

QList<Layer> layers(const Slide& slide, const Presentation& presentation)
{
    return layers(slide, StyleResolution::resolve(slide, presentation).layout.value);
}

QList<Layer> layers(const Slide& slide, const std::optional<LayoutID>& layout)
{
    if (!layout) {
        return userLayers(slide);
    }
    if (const auto definition = BuiltInLayouts::definition(*layout)) {
        return layers(slide, *definition);
    }
    qCCritical(layoutsLog).noquote() << u"Unknown layout %1; keeping the slide's layers"_s.arg(
            layout->rawValue);
    // Returning the whole list, slot layers included, means an unknown identifier loses nothing,
    // whereas having no layout drops the slot layers.
    return slide.layers;
}

QList<Layer> layers(const Slide& slide, const LayoutDefinition& definition)
{
    QList<Layer> result;
    QHash<ContentSlot, qsizetype> previousBySlot; // index into slide.layers
    // An index into `result`, not into the slide's layers. For user A, heading, user B, body,
    // `result` becomes A, B and the position is 1, so the rebuilt list is A, heading, body, B.
    // Slot layers that stood apart are gathered into one run.
    qsizetype runPosition = -1;
    for (qsizetype i = 0; i < slide.layers.size(); ++i) {
        const Layer& layer = slide.layers.at(i);
        if (!layer.slot) {
            result.append(layer);
            continue;
        }
        if (runPosition < 0) {
            runPosition = result.size();
        }
        // The first layer of a slot wins. Later ones with the same slot are not recorded, so a
        // second placement of that slot gets a new identifier at each rebuild.
        if (!previousBySlot.contains(*layer.slot)) {
            previousBySlot.insert(*layer.slot, i);
        }
    }
    if (runPosition < 0) {
        runPosition = result.size();
    }

    QList<Layer> run;
    // The definition's order decides the order within the run, whatever order the old slot layers
    // had. A slot that yields nothing leaves no layer, so its old identifier and flags are gone
    // when the content fills it again later.
    for (const SlotPlacement& placement : definition.slots) {
        std::optional<Layer::Kind> kind = generatedKind(slide.content, placement);
        if (!kind) {
            continue;
        }
        Layer layer;
        layer.name = ContentSlotLayout::layerName(placement.slot);
        layer.kind = std::move(*kind);
        layer.frame = placement.frame;
        layer.rotation = 0;
        layer.slot = placement.slot;
        // A layout that places a slot twice must not give two layers one identifier:
        // the previous layer carries over to the first placement only.
        if (const auto previous = previousBySlot.find(placement.slot); previous != previousBySlot.end()) {
            const Layer& before = slide.layers.at(previous.value());
            layer.id = before.id;
            layer.opacity = before.opacity;
            layer.isHidden = before.isHidden;
            layer.isLocked = before.isLocked;
            previousBySlot.erase(previous);
        } else {
            layer.id = ModelID<Layer>::generate();
            layer.opacity = 1;
            layer.isHidden = false;
            layer.isLocked = false;
        }
        run.append(std::move(layer));
    }

    // The position lies between 0 and the size of `result`, both included, so either part may be
    // empty but neither call goes out of range.
    return result.first(runPosition) + run + result.sliced(runPosition);
}

bool isLayoutGenerated(const Slide& slide, const ModelID<Layer>& layer)
{
    return std::any_of(slide.layers.cbegin(), slide.layers.cend(), [&](const Layer& candidate) {
        return candidate.id == layer && candidate.slot.has_value();
    });
}

bool markLayoutCustom(Slide& slide, const ModelID<Layer>& layer)
{
    // Editing a user layer, or passing an identifier the slide does not have, leaves the layout
    // choice as it is.
    if (!isLayoutGenerated(slide, layer)) {
        return false;
    }
    if (const auto* named = std::get_if<SlideLayout::Named>(&slide.layout.value)) {
        slide.layout = SlideLayout::custom(named->id);
        return true;
    }
    // No base is recorded for a theme default, so a reset leads back to whatever the theme then
    // gives instead of pinning today's layout.
    if (std::holds_alternative<SlideLayout::ThemeDefault>(slide.layout.value)) {
        slide.layout = SlideLayout::custom();
        return true;
    }
    return false;
}

// Undoes the choice made by `markLayoutCustom`: a named layout that became custom based on itself
// comes back as that name. Only the value is returned; the slide and its layers stay as they are.
SlideLayout layoutAfterReset(const Slide& slide)
{
    if (const auto* custom = std::get_if<SlideLayout::Custom>(&slide.layout.value)) {
        return custom->basedOn ? SlideLayout::named(*custom->basedOn) : SlideLayout::themeDefault();
    }
    return slide.layout;
}

void refreshThemeDefaultLayouts(Presentation& presentation, const Presentation& before)
{
    // Taken from the old state, because a regrouped slide may have had another group theme there.
    // A slide missing from this map is new and is skipped below.
    const auto groupThemesBefore = PresentationThemes::groupThemeIDsBySlideID(before);
    for (const auto& [slide, groupThemeID] : PresentationThemes::slidesWithGroupThemeIDs(presentation)) {
        if (!std::holds_alternative<SlideLayout::ThemeDefault>(slide.layout.value)) {
            continue;
        }
        const auto groupThemeBefore = groupThemesBefore.constFind(slide.id);
        if (groupThemeBefore == groupThemesBefore.cend()) {
            continue;
        }
        // Both resolutions use the slide as it is now and differ only in the group theme and the
        // presentation, so just a change around the slide can make the results differ.
        const std::optional<LayoutID> oldLayout =
                StyleResolution::resolveWithGroupTheme(slide, *groupThemeBefore, before).layout.value;
        const std::optional<LayoutID> newLayout =
                StyleResolution::resolveWithGroupTheme(slide, groupThemeID, presentation).layout.value;
        // Equal layouts leave the layers untouched. If the new layout is none, the slide keeps
        // only its user layers.
        if (oldLayout != newLayout) {
            replaceLayers(presentation, slide.id, layers(slide, newLayout));
        }
    }
}

} // namespace qm::LayoutEngine
