/*
 * Puts verse references in canon order and reads and writes them. Ordering looks up each book's
 * place in the canon on every comparison, while equality compares the book itself.
 */
#include "model/content/VerseReference.h"

#include "model/scripture/BibleCanon.h"

#include <tuple>

namespace qm {

namespace {

int canonPosition(const BibleBook& book)
{
    const BibleBookInfo* info = BibleCanon::info(book);
    // Books the canon does not know share position 0, so among themselves they are ordered by
    // chapter and verse alone.
    return info ? info->ordinal : 0;
}

} // namespace

bool operator<(const VerseReference& a, const VerseReference& b)
{
    // Tuples compare from the left, so a later member matters only on a tie: within one book 3:20
    // comes before 4:1.
    return std::tuple(canonPosition(a.book), a.chapter, a.verse)
           < std::tuple(canonPosition(b.book), b.chapter, b.verse);
}

Decoded<VerseReference> VerseReference::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto book = object->read<BibleBook>(u"book");
    if (!book) {
        return std::unexpected(std::move(book.error()));
    }
    auto chapter = object->read<qint64>(u"chapter");
    if (!chapter) {
        return std::unexpected(std::move(chapter.error()));
    }
    auto verse = object->read<qint64>(u"verse");
    if (!verse) {
        return std::unexpected(std::move(verse.error()));
    }
    return VerseReference{std::move(*book), *chapter, *verse};
}

QJsonValue VerseReference::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"book", book).write(u"chapter", chapter).write(u"verse", verse);
    return object.take();
}

} // namespace qm
