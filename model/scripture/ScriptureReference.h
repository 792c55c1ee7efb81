#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ScripturePassage.h"
#include "model/content/VerseSpan.h"
#include "model/core/StringID.h"
#include "model/scripture/Versification.h"

#include <QHashFunctions>
#include <QList>

#include <optional>
#include <utility>

namespace qm {

// Verses of one book as a person writes them: ranges from a chapter (and perhaps a
// verse) to a chapter (and perhaps a verse). Nothing here checks validity; that is
// judged against a versification.
struct ScriptureReference
{
    struct Point
    {
        qint64 chapter = 0;
        std::optional<qint64> verse; // absent: the whole chapter from this end

        friend bool operator==(const Point&, const Point&) = default;
        friend size_t qHash(const Point& p, size_t seed = 0)
        {
            return p.verse ? qHashMulti(seed, p.chapter, true, *p.verse) : qHashMulti(seed, p.chapter, false);
        }

        [[nodiscard]] static Decoded<Point> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct Range
    {
        Point start;
        Point end;

        friend bool operator==(const Range&, const Range&) = default;
        friend size_t qHash(const Range& r, size_t seed = 0) { return qHashMulti(seed, r.start, r.end); }

        [[nodiscard]] static Decoded<Range> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    BibleBook book;
    QList<Range> ranges;

    // One range inside `chapter`: the given verses, or the whole chapter.
    [[nodiscard]] static ScriptureReference inChapter(
            BibleBook book, qint64 chapter, std::optional<std::pair<qint64, qint64>> verses = std::nullopt);

    // "John 3:16–18", "Psalm 23", "Jude".
    [[nodiscard]] QString displayName() const;
    // "John 3:16 (KJV)".
    [[nodiscard]] QString displayName(const TranslationID& translation) const;
    // One span per range, or none when any range is invalid in `versification`.
    [[nodiscard]] std::optional<QList<VerseSpan>> spans(const Versification& versification) const;
    // 0 when the reference does not resolve.
    [[nodiscard]] qint64 verseCount(const Versification& versification) const;
    [[nodiscard]] std::optional<ScripturePassage> passage(
            const TranslationID& translation, const Versification& versification) const;

    friend bool operator==(const ScriptureReference&, const ScriptureReference&) = default;
    friend size_t qHash(const ScriptureReference& r, size_t seed = 0) { return qHashMulti(seed, r.book, r.ranges); }

    [[nodiscard]] static Decoded<ScriptureReference> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

// Another reading of the chosen reference that the scripture picker offers.
struct ScriptureAlsoMatch
{
    enum class Kind {
        WholeChapter,
        Typed,
        FirstVerse,
    };

    ScriptureReference reference;
    Kind kind = Kind::WholeChapter;

    // The display name, with " (whole chapter)" for a whole chapter.
    [[nodiscard]] QString label() const;

    // The readings offered for `chosen` when the operator typed `typed`.
    [[nodiscard]] static QList<ScriptureAlsoMatch> of(
            const ScriptureReference& chosen, const std::optional<ScriptureReference>& typed);

    friend bool operator==(const ScriptureAlsoMatch&, const ScriptureAlsoMatch&) = default;
    friend size_t qHash(const ScriptureAlsoMatch& m, size_t seed = 0)
    {
        return qHashMulti(seed, m.reference, int(m.kind));
    }
};

} // namespace qm
