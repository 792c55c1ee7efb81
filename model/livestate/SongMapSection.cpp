/*
 * Answers which repeat a section stands for and where a new repeat after it would go, and hashes
 * sections with their identities. Both lookups turn on which case the identity's variant holds.
 */
#include "model/livestate/SongMapSection.h"

#include "model/presentation/ListHash.h"

namespace qm {

std::optional<RepeatPlacement> SongMapSection::placement() const
{
    if (const auto* repeat = std::get_if<ID::Repeat>(&id.value)) {
        return RepeatPlacement::repeat(repeat->repeatID);
    }
    // Only a run needs a slide to anchor on; a repeat was already placed by its own identifier
    // above, even with no slides gathered.
    if (slideIDs.isEmpty()) {
        return std::nullopt;
    }
    // The run overlay plays a repeat placed on any slide of a run after the whole run.
    return RepeatPlacement::section(slideIDs.first());
}

std::optional<ModelID<SectionRepeat>> SongMapSection::repeatID() const
{
    if (const auto* repeat = std::get_if<ID::Repeat>(&id.value)) {
        return repeat->repeatID;
    }
    return std::nullopt;
}

// The case index goes in first, so a run and a repeat are told apart by more than their payloads.
// The last line relies on there being just two cases: with a third, `std::get` would throw.
size_t qHash(const SongMapSection::ID& id, size_t seed)
{
    seed = qHashMulti(seed, id.value.index());
    if (const auto* section = std::get_if<SongMapSection::ID::Section>(&id.value)) {
        return qHashMulti(seed, section->key);
    }
    return qHashMulti(seed, std::get<SongMapSection::ID::Repeat>(id.value).repeatID);
}

size_t qHash(const SongMapSection& section, size_t seed)
{
    seed = qHashMulti(seed, section.id, section.section, section.label);
    seed = detail::qHashList(section.slideIDs, seed);
    return qHashMulti(seed, section.isSkipped, section.isCurrent, section.isPlayed);
}

} // namespace qm
