#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/VerseSpan.h"
#include "model/core/StringID.h"

#include <QHashFunctions>
#include <QList>

namespace qm {

// What a scripture group shows: a translation and runs of verses in reading order.
struct ScripturePassage
{
    TranslationID translation;
    QList<VerseSpan> spans; // may be empty

    friend bool operator==(const ScripturePassage&, const ScripturePassage&) = default;

    [[nodiscard]] static Decoded<ScripturePassage> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ScripturePassage& passage, size_t seed = 0);

} // namespace qm
