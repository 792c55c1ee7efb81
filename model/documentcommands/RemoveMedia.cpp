/*
 * Removes an item from one slide in two phases. It first reads where the item is shown and what
 * background the theme would supply, then edits layers, background and content in a single slide
 * change. The theme itself is not edited, so a background that comes from it is covered on this
 * slide instead.
 */
#include "model/documentcommands/RemoveMedia.h"

#include "model/documentcommands/DocumentSteps.h"
#include "model/layout/LayoutEngine.h"
#include "model/styling/StyleResolution.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

QString RemoveMedia::name() const
{
    return u"Remove \u2018"_s + media.originalFilename + u"\u2019"_s;
}

PresentationEditResult RemoveMedia::apply(Presentation& presentation) const
{
    auto found = CommandSteps::requireSlide(presentation, slideID);
    if (!found) {
        return std::unexpected(std::move(found.error()));
    }
    const QString& hash = media.contentHash;
    const QList<MediaUse> uses = presentation.mediaUses(hash);
    // Asks for a use on this slide in particular; uses on other slides do not count.
    const bool shownHere = std::any_of(uses.cbegin(), uses.cend(), [this](const MediaUse& use) {
        return use.slideID == slideID;
    });
    if (!shownHere) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }

    // Whether the background the slide would inherit shows the item: the slide without
    // any look of its own.
    const bool inheritedShowsItem = DocumentSteps::shows(
            StyleResolution::resolve((*found)->followingTheme(), presentation).background.value,
            hash);

    // The callback returns no error, since the checks that can refuse the command are done by now.
    return CommandSteps::changeSlide(presentation, slideID, [&](Slide& slide) {
        slide.layers.removeIf([&hash](const Layer& layer) {
            if (const auto* image = layer.kind.as<ImageLayer>()) {
                return DocumentSteps::shows(image->image, hash);
            }
            if (const auto* video = layer.kind.as<VideoLayer>()) {
                return DocumentSteps::shows(video->video, hash);
            }
            return false;
        });
        // Clearing comes before the next test, so one test covers both a slide that never had its
        // own background and one that just lost it. If the slide and its theme both show the item,
        // the background goes from the item to none to black. An own background with other media
        // stays.
        if (slide.background && DocumentSteps::shows(*slide.background, hash)) {
            slide.background = std::nullopt;
        }
        if (!slide.background && inheritedShowsItem) {
            // Opaque black, so that the item does not show through from the theme.
            slide.background = Background::color(RGBAColor::black());
        }
        if (auto* text = slide.content.as<TextContent>()) {
            if (text->image && DocumentSteps::shows(*text->image, hash)) {
                text->image = std::nullopt;
            }
        } else if (const auto* content = slide.content.as<MediaContent>()) {
            if (content->media().contentHash == hash) {
                // This assignment replaces what `content` points to, so the pointer must not be
                // used after it. The layers are rebuilt last, from the blank content and the reset
                // layout.
                slide.content = SlideContent::blank();
                slide.layout = SlideLayout::themeDefault();
                // With no layout the engine keeps only the user's layers.
                slide.layers = LayoutEngine::layers(slide, std::optional<LayoutID>());
            }
        }
    });
}

} // namespace qm
