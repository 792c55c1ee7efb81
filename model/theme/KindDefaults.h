#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/LayoutID.h"
#include "model/theme/FontChoice.h"

#include <QHashFunctions>

#include <optional>

namespace qm {

// A theme's defaults for one slide kind: its layout and, when set, a body font in
// place of the theme's.
struct KindDefaults
{
    LayoutID layout{};
    std::optional<FontChoice> bodyFont = std::nullopt;

    friend bool operator==(const KindDefaults&, const KindDefaults&) = default;

    // "bodyFont" is written only when present; missing or null reads as absent.
    [[nodiscard]] static Decoded<KindDefaults> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const KindDefaults& defaults, size_t seed = 0);

} // namespace qm
