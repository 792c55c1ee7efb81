#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

struct Slide;
struct SectionRepeat;

// Where a section repeat plays: right after the song section run that holds a slide,
// or right after the entries of another repeat.
struct RepeatPlacement
{
    struct Section
    {
        ModelID<Slide> slideID; // any slide of the run
        friend bool operator==(const Section&, const Section&) = default;
    };
    struct Repeat
    {
        ModelID<SectionRepeat> repeatID;
        friend bool operator==(const Repeat&, const Repeat&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Section, Repeat> value;

    [[nodiscard]] static RepeatPlacement section(const ModelID<Slide>& slideID) { return {Section{slideID}}; }
    [[nodiscard]] static RepeatPlacement repeat(const ModelID<SectionRepeat>& repeatID)
    {
        return {Repeat{repeatID}};
    }

    friend bool operator==(const RepeatPlacement&, const RepeatPlacement&) = default;
};

[[nodiscard]] size_t qHash(const RepeatPlacement& placement, size_t seed = 0);

} // namespace qm
