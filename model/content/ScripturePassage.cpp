/*
 * Builds the texts that name a passage and hashes, reads and writes it. The longer texts are put
 * together from the shorter: the display reference joins the book name to the list reference, and
 * the chapter name joins that same book name to the chapter of the first span. The book comes from
 * the first span alone, so later spans never change the name shown.
 */
#include "model/content/ScripturePassage.h"

#include "model/scripture/BibleCanon.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

QString placeText(const VerseReference& reference)
{
    return QString::number(reference.chapter) + QLatin1Char(':') + QString::number(reference.verse);
}

// Whether every start and end of every span lies in one chapter number (books aside).
bool staysInOneChapter(const QList<VerseSpan>& spans)
{
    // A set keeps each chapter number once, so 23:1–6 leaves one entry and 23:1–24:2 leaves two.
    // An empty list leaves none and gives false.
    QSet<qint64> chapters;
    for (const VerseSpan& span : spans) {
        chapters.insert(span.start.chapter);
        chapters.insert(span.end.chapter);
    }
    return chapters.size() == 1;
}

} // namespace

QString ScripturePassage::bookName() const
{
    if (spans.isEmpty()) {
        return {};
    }
    const BibleBook& book = spans.first().start.book;
    // The lookup gives null for a book the canon does not know; its code then stands in for the
    // name.
    const BibleBookInfo* info = BibleCanon::info(book);
    if (!info) {
        return book.rawValue;
    }
    if (info->book.rawValue == u"PSA" && staysInOneChapter(spans)) {
        return u"Psalm"_s;
    }
    return info->name;
}

std::optional<QString> ScripturePassage::listReference() const
{
    if (spans.isEmpty()) {
        return std::nullopt;
    }
    QString text;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const VerseSpan& span = spans.at(i);
        // A chapter is repeated only when it differs from the one the previous span ended in, not
        // the one it started in. Spans 5:3–6:2, 6:9 and 7:1 give "5:3–6:2, 9; 7:1".
        if (i == 0) {
            text += placeText(span.start);
        } else if (span.start.chapter == spans.at(i - 1).end.chapter) {
            text += u", "_s + QString::number(span.start.verse);
        } else {
            text += u"; "_s + placeText(span.start);
        }
        // A single verse gets no dash. An end in the starting chapter shows its verse alone, any
        // other end its chapter too.
        if (span.end != span.start) {
            text += QChar(0x2013);
            text += span.end.chapter == span.start.chapter ? QString::number(span.end.verse)
                                                           : placeText(span.end);
        }
    }
    return text;
}

QString ScripturePassage::displayReference() const
{
    const std::optional<QString> reference = listReference();
    // The book name is empty here as well, so returning early avoids a lone space.
    if (!reference) {
        return bookName();
    }
    return bookName() + QLatin1Char(' ') + *reference;
}

QString ScripturePassage::chapterName() const
{
    if (spans.isEmpty()) {
        return bookName();
    }
    return bookName() + QLatin1Char(' ') + QString::number(spans.first().start.chapter);
}

size_t qHash(const ScripturePassage& passage, size_t seed)
{
    // The count first, so spans cannot trade places with what follows the passage.
    seed = qHashMulti(seed, passage.translation, passage.spans.size());
    // The running hash seeds the next span, so the order of spans counts, as it does in equality.
    for (const VerseSpan& span : passage.spans) {
        seed = qHashMulti(seed, span);
    }
    return seed;
}

Decoded<ScripturePassage> ScripturePassage::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto translation = object->read<TranslationID>(u"translation");
    if (!translation) {
        return std::unexpected(std::move(translation.error()));
    }
    auto spans = object->read<QList<VerseSpan>>(u"spans");
    if (!spans) {
        return std::unexpected(std::move(spans.error()));
    }
    return ScripturePassage{std::move(*translation), std::move(*spans)};
}

QJsonValue ScripturePassage::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"translation", translation).write(u"spans", spans);
    return object.take();
}

} // namespace qm
