/*
 * Prepares a slide for a theme, rebuilds its layers and resolves its style inside a throwaway
 * presentation. Both public overloads end in the same helper and work on copies, so the caller's
 * slide and sample stay unchanged.
 */
#include "model/themefile/ThemePreview.h"

#include "model/layout/LayoutEngine.h"
#include "model/presentation/Presentation.h"
#include "model/styling/StyleResolution.h"

namespace qm {

namespace {

ThemePreview resolvedAlone(const Theme& theme, Slide slide)
{
    Presentation presentation;
    presentation.schemaVersion = Presentation::currentSchemaVersion;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = theme.name;
    presentation.themeID = theme.id;
    presentation.aspectRatio = AspectRatio::SixteenByNine;
    presentation.defaultTransition = std::nullopt;
    // The presentation gets its own copy of the slide, and the theme is listed under the
    // identifier set as themeID above. The original is moved out only after the style is resolved
    // from it.
    presentation.nodes = {SlideNode{slide}};
    presentation.themes = {theme};
    ResolvedSlideStyle style = StyleResolution::resolve(slide, presentation);
    return ThemePreview{std::move(slide), std::move(style)};
}

} // namespace

ThemePreview ThemePreview::of(const Theme& theme, const Slide& slide)
{
    Slide prepared = slide;
    prepared.layout = SlideLayout::themeDefault();
    prepared.overrides = ThemeOverrides{};
    prepared.background.reset();
    // Comes after the resets because both calls are given the prepared slide; run earlier, they
    // would see its old layout.
    prepared.layers = LayoutEngine::layers(prepared, LayoutEngine::layoutID(prepared, theme));
    return resolvedAlone(theme, std::move(prepared));
}

ThemePreview ThemePreview::of(const Theme& theme, const ThemeEditorSamples::Sample& sample)
{
    if (!sample.layout) {
        return of(theme, sample.slide);
    }
    Slide prepared = sample.slide;
    // The named layout is set on the slide and also passed to the engine, so the layers and the
    // slide's layout setting agree.
    prepared.layout = SlideLayout::named(*sample.layout);
    prepared.layers = LayoutEngine::layers(prepared, std::optional<LayoutID>(*sample.layout));
    return resolvedAlone(theme, std::move(prepared));
}

} // namespace qm
