#pragma once

#include "model/core/ModelID.h"
#include "model/live/RepeatPlacement.h"
#include "model/live/SectionRepeat.h"
#include "model/live/SongSectionKey.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

struct Slide;

// One section of the song being run, as the song map shows it: a run of the group's
// own slides, or the copies one live-only repeat plays.
struct SongMapSection
{
    // Which run, or which repeat, the section is.
    struct ID
    {
        struct Section
        {
            SongSectionKey key;
            friend bool operator==(const Section&, const Section&) = default;
        };
        struct Repeat
        {
            ModelID<SectionRepeat> repeatID;
            friend bool operator==(const Repeat&, const Repeat&) = default;
        };

        // Declaration order fixes the hash.
        std::variant<Section, Repeat> value;

        [[nodiscard]] static ID section(const SongSectionKey& key) { return {Section{key}}; }
        [[nodiscard]] static ID repeat(const ModelID<SectionRepeat>& repeatID) { return {Repeat{repeatID}}; }

        friend bool operator==(const ID&, const ID&) = default;
    };

    ID id = ID::section(SongSectionKey{});
    SongSectionKey section;         // for a repeat, the key of the run it repeats
    QString label;                  // the run's label as its slides carry it
    QList<ModelID<Slide>> slideIDs; // the run-order entries gathered here, in run order
    bool isSkipped = false;         // every gathered entry is skipped
    bool isCurrent = false;
    bool isPlayed = false; // comes before the current section in run order

    // Where a new repeat goes to play right after this section, behind the repeats
    // already placed there; absent for a section without slides.
    [[nodiscard]] std::optional<RepeatPlacement> placement() const;
    [[nodiscard]] std::optional<ModelID<SectionRepeat>> repeatID() const;

    friend bool operator==(const SongMapSection&, const SongMapSection&) = default;
};

[[nodiscard]] size_t qHash(const SongMapSection::ID& id, size_t seed = 0);
[[nodiscard]] size_t qHash(const SongMapSection& section, size_t seed = 0);

} // namespace qm
