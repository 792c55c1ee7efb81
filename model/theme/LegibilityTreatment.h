#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <type_traits>

namespace qm {

// What the renderer lays over a background to keep text readable. Listed in the
// order the theme editor offers them.
enum class LegibilityTreatment {
    Plain,
    Grain,
    Vignette,
    Scrim,
};

[[nodiscard]] inline QList<LegibilityTreatment> allLegibilityTreatments()
{
    return {LegibilityTreatment::Plain,
            LegibilityTreatment::Grain,
            LegibilityTreatment::Vignette,
            LegibilityTreatment::Scrim};
}

constexpr auto rawTexts(std::type_identity<LegibilityTreatment>)
{
    return std::to_array<RawText<LegibilityTreatment>>({
            {LegibilityTreatment::Plain, u"plain"},
            {LegibilityTreatment::Grain, u"grain"},
            {LegibilityTreatment::Vignette, u"vignette"},
            {LegibilityTreatment::Scrim, u"scrim"},
    });
}

inline size_t qHash(LegibilityTreatment treatment, size_t seed = 0)
{
    return ::qHash(int(treatment), seed);
}

} // namespace qm
