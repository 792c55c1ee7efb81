/*
 * Swaps media references by content hash, in one of two ways. For one slide it edits that slide
 * and, where the item comes from the theme, gives the slide a background of its own. For the whole
 * presentation it edits a copy, slides first and then the referenced themes, and assigns the copy
 * back only if something changed. Both ways use the same per-slide helper, and both read the uses
 * before editing, because afterwards the old hash is gone from the edited places.
 */
#include "model/documentcommands/ReplaceMedia.h"

#include "model/documentcommands/DocumentSteps.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/StyleResolution.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// The fill keeps its kind, fit, playback and the background its dim; only the media
// reference changes.
void swapInto(Background& background, const QString& originalHash, const MediaRef& replacement)
{
    if (auto* image = std::get_if<ImageFill>(&background.fill.value)) {
        if (DocumentSteps::shows(*image, originalHash)) {
            image->media = replacement;
        }
    } else if (auto* video = std::get_if<VideoFill>(&background.fill.value)) {
        if (DocumentSteps::shows(*video, originalHash)) {
            video->media = replacement;
        }
    }
}

// The slide's own uses: its own background, its content and its layers. The layout is
// not touched.
void replaceOnSlide(Slide& slide, const QString& originalHash, const MediaRef& replacement)
{
    if (slide.background) {
        swapInto(*slide.background, originalHash, replacement);
    }
    if (auto* text = slide.content.as<TextContent>()) {
        if (text->image && DocumentSteps::shows(*text->image, originalHash)) {
            text->image->media = replacement;
        }
    } else if (auto* media = slide.content.as<MediaContent>()) {
        // The visitor is generic, so the fill's type picks the matching `shows` overload.
        std::visit(
                [&](auto& fill) {
                    if (DocumentSteps::shows(fill, originalHash)) {
                        fill.media = replacement;
                    }
                },
                media->value);
    }
    // Layers hold their own media references, so changing the content alone would leave them
    // showing the old item.
    for (Layer& layer : slide.layers) {
        if (auto* image = layer.kind.as<ImageLayer>()) {
            if (DocumentSteps::shows(image->image, originalHash)) {
                image->image.media = replacement;
            }
        } else if (auto* video = layer.kind.as<VideoLayer>()) {
            if (DocumentSteps::shows(video->video, originalHash)) {
                video->video.media = replacement;
            }
        }
    }
}

} // namespace

QString ReplaceMedia::name() const
{
    const QString quoted = u"Replace \u2018"_s + original.originalFilename + u"\u2019"_s;
    if (std::holds_alternative<Scope::Everywhere>(scope.value)) {
        return quoted + u" Everywhere"_s;
    }
    return quoted;
}

PresentationEditResult ReplaceMedia::apply(Presentation& presentation) const
{
    // Fills and layers keep their picture or video type during the swap, so the two items must
    // agree in media type.
    if (original.mediaType != replacement.mediaType) {
        return std::unexpected(PresentationEditError::mediaTypeMismatch(original.mediaType));
    }
    if (original.contentHash == replacement.contentHash) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // A duration that is not finite would make the document unsavable.
    if (auto savable = CommandSteps::checkSavable(replacement, u"replacement"); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    const QString& hash = original.contentHash;
    const QList<MediaUse> uses = presentation.mediaUses(hash);

    if (const auto* one = std::get_if<Scope::OneSlide>(&scope.value)) {
        auto slide = CommandSteps::requireSlide(presentation, one->slideID);
        if (!slide) {
            return std::unexpected(std::move(slide.error()));
        }
        bool shownHere = false;
        bool shownThroughTheme = false;
        // No early exit: a slide may show the item in a layer and also through its theme, and the
        // theme use may come later in the list.
        for (const MediaUse& use : uses) {
            if (use.slideID == one->slideID) {
                shownHere = true;
                shownThroughTheme = shownThroughTheme || use.isFromTheme;
            }
        }
        if (!shownHere) {
            return std::unexpected(PresentationEditError::nothingToChange());
        }
        // Resolved before the edit and held by value, so the slide change cannot alter it.
        const Background resolved = StyleResolution::resolve(**slide, presentation).background.value;
        return CommandSteps::changeSlide(presentation, one->slideID, [&](Slide& target) {
            replaceOnSlide(target, hash, replacement);
            if (shownThroughTheme) {
                // The theme and the other slides that use it keep the old item.
                Background own = resolved;
                swapInto(own, hash, replacement);
                target.background = std::move(own);
            }
        });
    }

    // Changed on a copy, so that a scope without any use leaves the document alone.
    Presentation edited = presentation;
    // Handles what the slides hold themselves; backgrounds that come from themes follow in the
    // loop below.
    DocumentSteps::forEachSlide(edited, [&](Slide& slide) { replaceOnSlide(slide, hash, replacement); });
    PresentationChange change;
    // Slides that show the item only through a theme are listed too, although their own data stays
    // the same.
    for (const MediaUse& use : uses) {
        change.slideIDs.insert(use.slideID);
    }
    // The identifiers come from the untouched presentation, while the themes are read from the
    // copy being edited.
    for (const ModelID<Theme>& id : PresentationThemes::referencedThemeIDs(presentation)) {
        std::optional<Theme> theme = PresentationThemes::theme(edited, id);
        if (!theme || !DocumentSteps::shows(theme->background, hash)) {
            continue;
        }
        // A built-in theme so becomes one the presentation holds, under the same
        // identifier.
        swapInto(theme->background, hash, replacement);
        // `theme` is a separate copy, so it has to be written back. Removing first leaves one
        // embedded theme with this identifier, now at the end of the list.
        edited.themes.removeIf([&id](const Theme& embedded) { return embedded.id == id; });
        edited.themes.append(std::move(*theme));
        change.presentationChanged = true;
    }
    // A referenced theme that shows the item counts as a change even if no slide use was found.
    if (change.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    presentation = std::move(edited);
    return change;
}

size_t qHash(const ReplaceMedia::Scope& scope, size_t seed)
{
    // The index separates the two kinds of scope: 0 for one slide, 1 for everywhere. The `::` is
    // needed because inside `qm` the plain name finds only the overloads declared there, and a
    // `size_t` argument adds no namespace to the search.
    seed = ::qHash(scope.value.index(), seed);
    if (const auto* one = std::get_if<ReplaceMedia::Scope::OneSlide>(&scope.value)) {
        return qHash(one->slideID, seed);
    }
    return seed;
}

} // namespace qm
