#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/VerseSpan.h"
#include "model/core/StringID.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

// What a scripture group shows: a translation and runs of verses in reading order.
struct ScripturePassage
{
    TranslationID translation;
    QList<VerseSpan> spans; // may be empty

    // The book as the canon names the first span's book, "Psalm" for a passage that stays
    // in one chapter of the Psalms, the book's code for a book the canon does not know;
    // empty without spans.
    [[nodiscard]] QString bookName() const;
    // Chapters and verses without the book: "3:16–18, 20; 4:1–3". Absent without spans.
    [[nodiscard]] std::optional<QString> listReference() const;
    // The book name and the reference: "John 3:16–18"; empty without spans.
    [[nodiscard]] QString displayReference() const;
    // The book name and the chapter the passage starts in: "John 3"; empty without spans.
    [[nodiscard]] QString chapterName() const;

    friend bool operator==(const ScripturePassage&, const ScripturePassage&) = default;

    [[nodiscard]] static Decoded<ScripturePassage> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ScripturePassage& passage, size_t seed = 0);

} // namespace qm
