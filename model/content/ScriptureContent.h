#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/VerseReference.h"
#include "model/core/StringID.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// One slide of a scripture passage. The verse text as it came from the Bible is kept
// beside the shown text, so an operator's retyping can be reverted.
struct ScriptureContent
{
    VerseReference verse;
    // Which part of a verse split over several slides, from 0; absent when not split.
    std::optional<qint64> splitIndex;
    TranslationID translation;
    QString text;
    QString sourceText;
    // Present only on a passage's title card.
    std::optional<QString> title;

    // Without a source text the shown text is the source.
    [[nodiscard]] static ScriptureContent make(
            VerseReference verse,
            std::optional<qint64> splitIndex,
            TranslationID translation,
            QString text,
            std::optional<QString> sourceText = std::nullopt,
            std::optional<QString> title = std::nullopt);

    [[nodiscard]] bool isEdited() const { return text != sourceText; }
    // "Title" on a title card, else the verse number with the part of a split verse:
    // "16", "16a" ... "16z", then "16.27".
    [[nodiscard]] QString verseLabel() const;

    friend bool operator==(const ScriptureContent&, const ScriptureContent&) = default;

    [[nodiscard]] static Decoded<ScriptureContent> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ScriptureContent& content, size_t seed = 0);

} // namespace qm
