/*
 * Builds the stage's view of a song map: one entry per section with its emphasis, and the live
 * slide's place among the shown slides. Emphasis comes from the sections' own flags, while the
 * position comes from looking up the live slide's identifier, so one can be present without the
 * other.
 */
#include "model/stage/StageSongMap.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// When several sections are flagged as current, the first one wins, and the search for the next
// section starts from it.
std::optional<qsizetype> firstCurrent(const QList<SongMapSection>& sections)
{
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (sections.at(i).isCurrent) {
            return i;
        }
    }
    return std::nullopt;
}

// Skipped sections are never next, not even those before the current one.
std::optional<qsizetype> firstShownAfter(const QList<SongMapSection>& sections, qsizetype current)
{
    for (qsizetype i = current + 1; i < sections.size(); ++i) {
        if (!sections.at(i).isSkipped) {
            return i;
        }
    }
    return std::nullopt;
}

// Counts only the slides of sections that are shown, so the singers see where they are
// among the slides still to be sung tonight.
std::optional<QString> positionText(const QList<SongMapSection>& sections, const ModelID<Slide>& liveSlideID)
{
    qsizetype count = 0;
    std::optional<qsizetype> place;
    for (const SongMapSection& section : sections) {
        if (section.isSkipped) {
            continue;
        }
        for (const ModelID<Slide>& id : section.slideIDs) {
            // Only the first match sets the place, so a slide listed in two shown sections is
            // counted twice in the total but placed at its first appearance.
            if (!place && id == liveSlideID) {
                place = count;
            }
            ++count;
        }
    }
    if (!place) {
        return std::nullopt;
    }
    // The place counts from zero. With a shown section of two slides, a skipped one of three and a
    // shown one of two, the first slide of the last section has place 2 of 4 and reads "3 / 4".
    return u"%1 / %2"_s.arg(*place + 1).arg(count);
}

} // namespace

StageSongMap StageSongMap::of(const SongMap& map, const ModelID<Slide>& liveSlideID)
{
    const QList<SongMapSection>& sections = map.sections;
    const std::optional<qsizetype> current = firstCurrent(sections);
    const std::optional<qsizetype> next = current ? firstShownAfter(sections, *current) : std::nullopt;

    StageSongMap result;
    result.entries.reserve(sections.size());
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const SongMapSection& section = sections.at(i);
        Emphasis emphasis = Emphasis::Muted;
        // An index never equals an empty optional, so without a current section every entry stays
        // muted. A skipped section can still be the current one, and its entry then carries both
        // marks.
        if (i == current) {
            emphasis = Emphasis::Current;
        } else if (i == next) {
            emphasis = Emphasis::Next;
        }
        result.entries.append(Entry{section.id, section.label, emphasis, section.isSkipped});
    }
    result.position = positionText(sections, liveSlideID);
    return result;
}

size_t qHash(StageSongMap::Emphasis emphasis, size_t seed)
{
    // Needs the leading colons: the overloads in this namespace hide the global ones, and an int
    // brings in no namespace of its own to search.
    return ::qHash(int(emphasis), seed);
}

size_t qHash(const StageSongMap::Entry& entry, size_t seed)
{
    return qHashMulti(seed, entry.id, entry.label, entry.emphasis, entry.isSkipped);
}

size_t qHash(const StageSongMap& map, size_t seed)
{
    seed = detail::qHashList(map.entries, seed);
    return detail::qHashOptional(map.position, seed);
}

} // namespace qm
