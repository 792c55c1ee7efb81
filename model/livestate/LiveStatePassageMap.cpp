/*
 * Builds the map of the anchor and its supporting passages as rows of chips, one chip per slide.
 * The map is made only while live, with a scripture anchor, a slide to return to and a scripture
 * slide in view. The audience's slide, the operator's private slide and the return point are
 * settled first, and the rows are then built from those same values so that their marks agree.
 */
#include "model/live/LiveLookup.h"
#include "model/livestate/LiveState.h"
#include "model/livestate/SlideLabels.h"
#include "model/presentation/SlideGroup.h"
#include "model/slidelist/SlideListText.h"

#include <variant>

namespace qm {

namespace {

// Goes by the content of the slide and not by the kind of its group, so a loose scripture slide
// counts too. An identifier the presentation does not hold gives false.
bool isScriptureSlide(const Presentation& presentation, const std::optional<ModelID<Slide>>& slideID)
{
    if (!slideID) {
        return false;
    }
    const Slide* slide = LiveLookup::slide(presentation, *slideID);
    return slide && slide->content.as<ScriptureContent>();
}

// The pointer leads into the group passed in, so the caller has to keep that group alive while
// using it.
const ScripturePassage* scripturePassageOf(const SlideGroup& group)
{
    const auto* scripture = std::get_if<SlideGroup::Kind::Scripture>(&group.kind.value);
    return scripture ? &scripture->passage : nullptr;
}

// Which chips are lit: the audience's slide, and the operator's only while the operator
// looks at another slide than a freeze keeps on screen.
struct ChipMarks
{
    std::optional<ModelID<Slide>> audience;
    std::optional<ModelID<Slide>> operatorSlide;
};

// An empty mark equals no slide identifier, so it lights no chip.
QList<PassageMap::Verse> chipsOf(
        const QList<Slide>& slides,
        const ChipMarks& marks,
        const std::optional<ModelID<Slide>>& returnPoint)
{
    QList<PassageMap::Verse> chips;
    chips.reserve(slides.size());
    for (const Slide& slide : slides) {
        chips.append(PassageMap::Verse{
                slide.id,
                SlideListText::listLabel(slide),
                marks.audience == slide.id,
                marks.operatorSlide == slide.id,
                returnPoint == slide.id});
    }
    return chips;
}

// A passage that is not a scripture group is named after its slides.
QString fallbackTitle(const QList<Slide>& slides)
{
    if (slides.isEmpty()) {
        return {};
    }
    if (slides.size() == 1) {
        return SlideLabels::shortReference(slides.constFirst());
    }
    // With several slides only the first one's label serves as the title.
    return SlideListText::listLabel(slides.constFirst());
}

PassageMap::Passage supportingPassageOf(
        const Presentation& presentation,
        const SupportingPassage& supporting,
        const ChipMarks& marks)
{
    PassageMap::Passage passage;
    passage.id = supporting.id;
    // Declared outside the branch below because the scripture pointer leads into this copy.
    std::optional<SlideGroup> group;
    if (const auto* groupCase = supporting.id.as<SupportingPassageID::Group>()) {
        group = presentation.group(groupCase->groupID);
    }
    if (const ScripturePassage* scripture = group ? scripturePassageOf(*group) : nullptr) {
        passage.title = scripture->displayReference();
        passage.shortTitle = scripture->chapterName();
        passage.translation = scripture->translation;
    } else {
        passage.title = fallbackTitle(supporting.slides);
        passage.shortTitle = passage.title;
    }
    // Supporting chips are never marked as the return point, which is an anchor slide.
    passage.verses = chipsOf(supporting.slides, marks, std::nullopt);
    return passage;
}

} // namespace

bool LiveState::isLive() const
{
    return phase.is<LivePhase::Live>();
}

std::optional<PassageMap> LiveState::passageMap() const
{
    if (!isLive()) {
        return std::nullopt;
    }
    const std::optional<SlideGroup> anchorGroup = presentation.anchorGroup();
    const ScripturePassage* anchorPassage = anchorGroup ? scripturePassageOf(*anchorGroup) : nullptr;
    if (!anchorPassage) {
        return std::nullopt;
    }
    const std::optional<ModelID<Slide>> returnID = anchorReturnID();
    if (!returnID) {
        return std::nullopt;
    }
    // Differs from the operator's slide only under a freeze. A frozen scripture slide therefore
    // keeps the map up while the operator looks at something else.
    const std::optional<ModelID<Slide>> audienceSlideID = liveSlideID();
    // Any scripture slide in view counts, inside a passage of the map or not.
    if (!isScriptureSlide(presentation, operatorPosition)
        && !isScriptureSlide(presentation, audienceSlideID)) {
        return std::nullopt;
    }

    // Standing on the anchor, there is nothing to return to yet.
    bool isOnAnchor = false;
    // Judged by the operator's slide, not the audience's: with the anchor frozen on screen and the
    // operator elsewhere, the return point is still marked.
    if (operatorPosition) {
        for (const Slide& slide : anchorGroup->slides) {
            if (slide.id == *operatorPosition) {
                isOnAnchor = true;
                break;
            }
        }
    }

    PassageMap map;
    map.returnPointID = isOnAnchor ? std::nullopt : returnID;
    // The operator's mark is set only when that slide differs from the frozen one, so no chip
    // carries both marks.
    const ChipMarks marks{audienceSlideID, isNavigatingPrivately() ? operatorPosition : std::nullopt};

    map.anchor.id = SupportingPassageID::group(anchorGroup->id);
    map.anchor.title = anchorPassage->displayReference();
    map.anchor.shortTitle = anchorPassage->chapterName();
    map.anchor.translation = anchorPassage->translation;
    // Takes the map's return point and not the identifier found above, so no anchor chip is marked
    // while the operator stands on the anchor.
    map.anchor.verses = chipsOf(anchorGroup->slides, marks, map.returnPointID);

    const QList<SupportingPassage> passages = supportingPassages();
    map.supporting.reserve(passages.size());
    for (const SupportingPassage& supporting : passages) {
        map.supporting.append(supportingPassageOf(presentation, supporting, marks));
    }
    return map;
}

} // namespace qm
