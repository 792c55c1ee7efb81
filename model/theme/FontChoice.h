#pragma once

#include "model/coding/JsonCoding.h"
#include "model/theme/FontWeight.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// A font family and weight, as themes and slide overrides name them.
struct FontChoice
{
    QString family{};
    FontWeight weight{};

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
    friend size_t qHash(const FontChoice& f, size_t seed = 0) { return qHashMulti(seed, f.family, f.weight); }

    [[nodiscard]] static Decoded<FontChoice> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
