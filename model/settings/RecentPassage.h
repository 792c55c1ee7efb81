#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/StringID.h"
#include "model/scripture/ScriptureReference.h"

#include <QHashFunctions>

namespace qm {

// A scripture passage the operator used, with the translation it was shown in. The
// same reference in another translation is another entry.
struct RecentPassage
{
    // The most entries the recent-passages list keeps.
    static constexpr qsizetype limit = 8;

    ScriptureReference reference;
    TranslationID translation;

    friend bool operator==(const RecentPassage&, const RecentPassage&) = default;
    friend size_t qHash(const RecentPassage& p, size_t seed = 0)
    {
        return qHashMulti(seed, p.reference, p.translation);
    }

    [[nodiscard]] static Decoded<RecentPassage> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
