/*
 * Replaces the guides of all slides but one with copies of that slide's guides. The refusals, for
 * a missing source, no guides or no other slide, come before the first change.
 */
#include "model/documentcommands/CopyGuidesToAllSlides.h"

#include "model/documentcommands/DocumentSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString CopyGuidesToAllSlides::name() const
{
    return u"Copy Guides to All Slides"_s;
}

PresentationEditResult CopyGuidesToAllSlides::apply(Presentation& presentation) const
{
    auto source = CommandSteps::requireSlide(presentation, sourceSlideID);
    if (!source) {
        return std::unexpected(std::move(source.error()));
    }
    const QList<SlideGuide> guides = (*source)->guides;
    if (guides.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }

    // Tested before the walk, so that the walk changes something whenever it runs.
    bool hasOtherSlide = false;
    // Read through as_const, since iterating a non-const QList would detach shared data just for
    // this test.
    for (const SlideNode& node : std::as_const(presentation.nodes)) {
        for (const Slide& slide : node.slides()) {
            hasOtherSlide = hasOtherSlide || slide.id != sourceSlideID;
        }
    }
    if (!hasOtherSlide) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }

    PresentationChange change;
    DocumentSteps::forEachSlide(presentation, [&](Slide& slide) {
        if (slide.id == sourceSlideID) {
            return;
        }
        // Each receiving slide gets identifiers of its own; its earlier guides go.
        QList<SlideGuide> copies;
        copies.reserve(guides.size());
        for (const SlideGuide& guide : guides) {
            copies.append(SlideGuide{ModelID<SlideGuide>::generate(), guide.axis, guide.position});
        }
        slide.guides = std::move(copies);
        // Reported even if the slide already had guides at the same positions, because their
        // identifiers are new.
        change.slideIDs.insert(slide.id);
    });
    return change;
}

} // namespace qm
