#include "model/live/KeepSectionRepeat.h"

#include "model/content/SongSlideContent.h"
#include "model/live/LiveLookup.h"
#include "model/live/RunOverlay.h"
#include "model/live/SectionRunIndex.h"
#include "model/presentation/SlideNode.h"

#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

struct Appearance
{
    qsizetype index = 0;
    qint64 occurrence = 0; // as stored before any rewrite
};

} // namespace

QString KeepSectionRepeat::name() const
{
    return u"Keep Repeat"_s;
}

PresentationEditResult KeepSectionRepeat::apply(Presentation& presentation) const
{
    const SectionRunIndex index = sectionRunsBySlideID(presentation);
    const std::optional<QList<Slide>> source = sectionRunSlides(sectionRepeat.sectionSlideID, index);
    if (!source) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    const auto target = index.constFind(afterSlideID);
    if (target == index.constEnd()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    if (source->isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    const SongSlideContent* firstSong = source->first().content.as<SongSlideContent>();
    if (!firstSong) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    const ModelID<SongSection> sectionID = firstSong->sectionID;

    QList<Slide> copies;
    copies.reserve(source->size());
    for (const Slide& original : *source) {
        Slide copy = original;
        copy.id = RunOverlay::repeatSlideID(original.id, sectionRepeat.id);
        copies.append(std::move(copy));
    }
    // A run holding one identifier twice (a document that already breaks its rules)
    // would give two equal copies; adding either is refused like any taken identifier.
    QSet<ModelID<Slide>> taken = LiveLookup::slideIDs(presentation);
    PresentationChange change;
    change.structureChanged = true;
    for (const Slide& copy : copies) {
        if (taken.contains(copy.id)) {
            return std::unexpected(PresentationEditError::duplicateID());
        }
        taken.insert(copy.id);
        change.slideIDs.insert(copy.id);
    }

    const ModelID<SlideGroup> groupID = target->group.id;
    const qint64 insertAt = target->run.slides.upperBound;
    const std::optional<qint64> nodeIndex = presentation.nodeIndex(SlideNode::ID{groupID});
    if (!nodeIndex || *nodeIndex < 0 || *nodeIndex >= presentation.nodes.size()) {
        return std::unexpected(PresentationEditError::groupNotFound(groupID));
    }
    const auto* found = std::get_if<SlideGroup>(&presentation.nodes.at(*nodeIndex).value);
    // The index keeps the last of two groups sharing an identifier, the node look-up the
    // first: never insert past the end of the group actually found.
    if (!found || insertAt < 0 || insertAt > found->slides.size()) {
        return std::unexpected(PresentationEditError::groupNotFound(groupID));
    }

    SlideGroup group = *found;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        group.slides.insert(insertAt + i, copies.at(i));
    }
    const Presentation::IndexRange inserted{insertAt, insertAt + copies.size()};
    change.slideIDs.unite(renumberSectionOccurrences(sectionID, group, inserted));
    presentation.nodes[*nodeIndex].value = std::move(group);
    return change;
}

QSet<ModelID<Slide>> KeepSectionRepeat::renumberSectionOccurrences(
        const ModelID<SongSection>& sectionID,
        SlideGroup& group,
        const Presentation::IndexRange& inserted)
{
    const auto isInserted = [&inserted](qsizetype j) {
        return j >= inserted.lowerBound && j < inserted.upperBound;
    };
    QSet<ModelID<Slide>> changed;
    qint64 counter = -1;
    std::optional<Appearance> previous;
    for (qsizetype j = 0; j < group.slides.size(); ++j) {
        const SongSlideContent* song = group.slides.at(j).content.as<SongSlideContent>();
        if (!song || song->sectionID != sectionID) {
            previous.reset();
            continue;
        }
        const qint64 stored = song->occurrence;
        const bool continues = previous && previous->index == j - 1 && previous->occurrence == stored
                               && isInserted(j) == isInserted(j - 1);
        if (!continues) {
            ++counter;
        }
        previous = Appearance{j, stored};
        if (stored != counter) {
            Slide& slide = group.slides[j];
            slide.content.as<SongSlideContent>()->occurrence = counter;
            changed.insert(slide.id);
        }
    }
    return changed;
}

} // namespace qm
