/*
 * Turns references into the text people read, into verse spans, verse counts and passages, and to
 * and from JSON. The display name joins a book part to a chapter and verse part, and neither
 * checks that the chapters exist. Validity is judged in spans, which both verseCount and passage
 * go through, so the three agree on what resolves. The alternatives offered by
 * ScriptureAlsoMatch::of are built from unresolved references and compared as written.
 */
#include "model/scripture/ScriptureReference.h"

#include "model/coding/JsonFieldReader.h"
#include "model/scripture/BibleCanon.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

constexpr char16_t kDash = u'\u2013';

QString number(qint64 value)
{
    return QString::number(value);
}

// Falls back to the raw book code when the canon does not know the book, so the reference still
// shows something.
QString bookPart(const ScriptureReference& reference)
{
    const BibleBookInfo* info = BibleCanon::info(reference.book);
    if (info == nullptr) {
        return reference.book.rawValue;
    }
    if (reference.ranges.isEmpty()) {
        return info->name;
    }
    // The chapters at the ends of the ranges are enough to tell one from several: 23:1–3 with 23:5
    // leaves {23} and gives "Psalm", while 23–25 leaves {23, 25} and gives "Psalms".
    QSet<qint64> chapters;
    for (const auto& range : reference.ranges) {
        chapters.insert(range.start.chapter);
        chapters.insert(range.end.chapter);
    }
    return info->referenceName(chapters.size() == 1 ? SingleChapter::Yes : SingleChapter::No);
}

// Both verses must be absent. A range from 1:1 to the last verse does not count, as no verse
// counts are consulted here.
bool isWholeFirstChapter(const ScriptureReference::Range& range)
{
    return range.start == ScriptureReference::Point{1, std::nullopt}
            && range.end == ScriptureReference::Point{1, std::nullopt};
}

QString chapterAndVerses(const ScriptureReference& reference)
{
    // A one-chapter book written whole needs no number, so chapter 1 of Jude shows as "Jude". The
    // King James counts decide, because no versification is passed in; a book absent from them has
    // 0 chapters and keeps its numbers.
    if (reference.ranges.size() == 1 && Versification::kjv().chapterCount(reference.book) == 1
        && isWholeFirstChapter(reference.ranges.front())) {
        return {};
    }
    QString text;
    for (qsizetype i = 0; i < reference.ranges.size(); ++i) {
        const auto& range = reference.ranges[i];
        const auto& start = range.start;
        const auto& end = range.end;
        bool verseOnly = false;
        if (i > 0) {
            // The chapter is left out only when the previous range ended at a verse of the same
            // chapter: 3:16 then 3:18 gives "3:16, 18", but 3:16 then 4:1 gives "3:16; 4:1".
            const auto& previous = reference.ranges[i - 1].end;
            verseOnly = previous.verse && start.verse && previous.chapter == start.chapter;
            text += verseOnly ? u", "_s : u"; "_s;
        }
        if (verseOnly) {
            text += number(*start.verse);
        } else if (!start.verse) {
            text += number(start.chapter);
        } else {
            text += number(start.chapter) + u':' + number(*start.verse);
        }
        if (end.chapter == start.chapter) {
            if (start.verse && end.verse) {
                // A single verse is a range with equal ends and is written once, as "3:16".
                if (*start.verse != *end.verse) {
                    text += kDash + number(*end.verse);
                }
            } else if (start.verse) {
                text += kDash + number(end.chapter);
            } else if (end.verse) {
                // The chapter is repeated because "3–5" would read as chapters 3 to 5; chapter 3
                // up to verse 5 gives "3–3:5".
                text += kDash + number(end.chapter) + u':' + number(*end.verse);
            }
        } else if (!end.verse) {
            text += kDash + number(end.chapter);
        } else {
            text += kDash + number(end.chapter) + u':' + number(*end.verse);
        }
    }
    return text;
}

bool inRange(qint64 value, qint64 count)
{
    return value >= 1 && value <= count;
}

} // namespace

ScriptureReference ScriptureReference::inChapter(
        BibleBook book, qint64 chapter, std::optional<std::pair<qint64, qint64>> verses)
{
    // Both verses are set or neither is, so the result runs from verse to verse or covers the
    // whole chapter. Equal numbers make a single verse.
    Range range{{chapter, std::nullopt}, {chapter, std::nullopt}};
    if (verses) {
        range.start.verse = verses->first;
        range.end.verse = verses->second;
    }
    return ScriptureReference{std::move(book), {range}};
}

QString ScriptureReference::displayName() const
{
    // Empty for a whole one-chapter book and for a reference without ranges; the joining space is
    // then dropped too.
    const QString verses = chapterAndVerses(*this);
    const QString name = bookPart(*this);
    return verses.isEmpty() ? name : name + u' ' + verses;
}

QString ScriptureReference::displayName(const TranslationID& translation) const
{
    return displayName() + u" (" + translation.rawValue + u')';
}

std::optional<QList<VerseSpan>> ScriptureReference::spans(const Versification& versification) const
{
    QList<VerseSpan> result;
    // Tested before the book is looked up, so a reference without ranges resolves to an empty list
    // even for a book the versification lacks.
    if (ranges.isEmpty()) {
        return result;
    }
    const qsizetype chapters = versification.chapterCount(book);
    if (chapters == 0) {
        return std::nullopt;
    }
    for (const Range& range : ranges) {
        // Both chapters must exist before their verse counts are looked up. One bad range rejects
        // the whole reference; no partial list is returned.
        if (!inRange(range.end.chapter, chapters) || !inRange(range.start.chapter, chapters)) {
            return std::nullopt;
        }
        const qint64 startCount = versification.verseCount(book, range.start.chapter).value_or(0);
        const qint64 endCount = versification.verseCount(book, range.end.chapter).value_or(0);
        // A missing verse widens to the edge of its chapter: Psalm 23, with 6 verses, becomes 23:1
        // to 23:6.
        const qint64 startVerse = range.start.verse.value_or(1);
        const qint64 endVerse = range.end.verse.value_or(endCount);
        if (!inRange(startVerse, startCount) || !inRange(endVerse, endCount)) {
            return std::nullopt;
        }
        // Verse order matters only inside one chapter: 3:18 to 3:16 is rejected, while 3:16 to 4:2
        // is accepted.
        if (range.end.chapter < range.start.chapter
            || (range.end.chapter == range.start.chapter && endVerse < startVerse)) {
            return std::nullopt;
        }
        result.append(VerseSpan{{book, range.start.chapter, startVerse}, {book, range.end.chapter, endVerse}});
    }
    return result;
}

qint64 ScriptureReference::verseCount(const Versification& versification) const
{
    const auto resolved = spans(versification);
    if (!resolved) {
        return 0;
    }
    qint64 total = 0;
    // Spans are added up one by one, so a verse covered by two ranges counts twice.
    for (const VerseSpan& span : *resolved) {
        if (span.start.chapter == span.end.chapter) {
            total += span.end.verse - span.start.verse + 1;
            continue;
        }
        // The rest of the first chapter, the whole chapters between and the start of the last one.
        // John 3:16 to 5:2 in the King James counts gives (36 - 16 + 1) + 54 + 2 = 77.
        total += versification.verseCount(book, span.start.chapter).value_or(0) - span.start.verse + 1;
        for (qint64 chapter = span.start.chapter + 1; chapter < span.end.chapter; ++chapter) {
            total += versification.verseCount(book, chapter).value_or(0);
        }
        total += span.end.verse;
    }
    return total;
}

std::optional<ScripturePassage> ScriptureReference::passage(
        const TranslationID& translation, const Versification& versification) const
{
    // A reference without ranges resolves, so it yields a passage with no spans rather than none.
    auto resolved = spans(versification);
    if (!resolved) {
        return std::nullopt;
    }
    return ScripturePassage{translation, std::move(*resolved)};
}

Decoded<ScriptureReference::Point> ScriptureReference::Point::fromJson(const JsonReader& in)
{
    return decodeRecord<Point>(in, [](JsonFieldReader& read, Point& point) {
        read.required(u"chapter", point.chapter);
        read.optional(u"verse", point.verse);
    });
}

QJsonValue ScriptureReference::Point::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"chapter", chapter).writeOptional(u"verse", verse);
    return object.take();
}

Decoded<ScriptureReference::Range> ScriptureReference::Range::fromJson(const JsonReader& in)
{
    return decodeRecord<Range>(in, [](JsonFieldReader& read, Range& range) {
        read.required(u"start", range.start);
        read.required(u"end", range.end);
    });
}

QJsonValue ScriptureReference::Range::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"start", start).write(u"end", end);
    return object.take();
}

Decoded<ScriptureReference> ScriptureReference::fromJson(const JsonReader& in)
{
    return decodeRecord<ScriptureReference>(in, [](JsonFieldReader& read, ScriptureReference& reference) {
        read.required(u"book", reference.book);
        read.required(u"ranges", reference.ranges);
    });
}

QJsonValue ScriptureReference::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"book", book).write(u"ranges", ranges);
    return object.take();
}

QString ScriptureAlsoMatch::label() const
{
    // The kind decides the suffix, not the shape of the reference: a typed "John 4" offered beside
    // John 3:16 stays plain.
    const QString name = reference.displayName();
    return kind == Kind::WholeChapter ? name + u" (whole chapter)" : name;
}

QList<ScriptureAlsoMatch> ScriptureAlsoMatch::of(
        const ScriptureReference& chosen, const std::optional<ScriptureReference>& typed)
{
    // Alternatives are built around one chapter, so several ranges, no ranges or a range across
    // chapters offer nothing.
    if (chosen.ranges.size() != 1 || chosen.ranges.front().start.chapter != chosen.ranges.front().end.chapter) {
        return {};
    }
    const qint64 chapter = chosen.ranges.front().start.chapter;
    qint64 firstVerse = 1;
    // The typed verse wins over the chosen one, but only within the same book and chapter. With
    // neither present, verse 1 stands.
    if (typed && !typed->ranges.isEmpty() && typed->book == chosen.book
        && typed->ranges.front().start.chapter == chapter && typed->ranges.front().start.verse) {
        firstVerse = *typed->ranges.front().start.verse;
    } else if (chosen.ranges.front().start.verse) {
        firstVerse = *chosen.ranges.front().start.verse;
    }
    // The order here is the order offered, and on a repeat the earlier kind is kept: a typed whole
    // chapter is listed as WholeChapter.
    QList<ScriptureAlsoMatch> candidates{{ScriptureReference::inChapter(chosen.book, chapter), Kind::WholeChapter}};
    if (typed) {
        candidates.append({*typed, Kind::Typed});
    }
    candidates.append({ScriptureReference::inChapter(chosen.book, chapter, std::pair{firstVerse, firstVerse}),
                       Kind::FirstVerse});
    QList<ScriptureAlsoMatch> result;
    for (const auto& candidate : candidates) {
        const bool repeats = std::any_of(result.cbegin(), result.cend(), [&](const ScriptureAlsoMatch& m) {
            return m.reference == candidate.reference;
        });
        // Choosing John 3:16–18 after typing the same drops the typed reading and leaves chapter 3
        // and 3:16.
        if (candidate.reference != chosen && !repeats) {
            result.append(candidate);
        }
    }
    return result;
}

} // namespace qm
