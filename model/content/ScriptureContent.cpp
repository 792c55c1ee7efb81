/*
 * Builds, labels, hashes and converts the content of a slide that shows a verse, a part of one or
 * a title. `make` is for content created in code and fills in the source text when none is given;
 * `fromJson` takes each field from the file. Only the split index and the title are optional, so
 * they are hashed with their presence and read and written through the optional calls.
 */
#include "model/content/ScriptureContent.h"

#include "model/content/OptionalHash.h"

using namespace Qt::StringLiterals;

namespace qm {

ScriptureContent ScriptureContent::make(
        VerseReference verse,
        std::optional<qint64> splitIndex,
        TranslationID translation,
        QString text,
        std::optional<QString> sourceText,
        std::optional<QString> title)
{
    // This must come before `text` is moved below, since without a source text it copies `text`. A
    // given source text is used even when it is empty.
    QString source = sourceText ? std::move(*sourceText) : text;
    return ScriptureContent{
            std::move(verse),
            splitIndex,
            std::move(translation),
            std::move(text),
            std::move(source),
            std::move(title)};
}

QString ScriptureContent::verseLabel() const
{
    // A title wins over the verse number and the split index. Its own words don't matter: the
    // label is the fixed word, even for an empty title that is present.
    if (title) {
        return u"Title"_s;
    }
    const QString number = QString::number(verse.verse);
    if (!splitIndex) {
        return number;
    }
    const qint64 part = *splitIndex;
    // Parts count from 0 and the alphabet covers 26 of them: for verse 16, part 0 gives "16a",
    // part 2 "16c" and part 25 "16z".
    if (part >= 0 && part <= 25) {
        return number + QChar(char16_t(u'a' + part));
    }
    // The index comes from a file: for the largest 64-bit value, one more does not fit
    // in 64 signed bits, but it does in unsigned ones.
    const QString ordinal = part >= 0 ? QString::number(quint64(part) + 1u) : QString::number(part + 1);
    // Past the letters the part is counted from 1 after a dot, so part 26 of verse 16 gives
    // "16.27". A negative index is also shown one higher: -3 gives "16.-2".
    return number + u'.' + ordinal;
}

size_t qHash(const ScriptureContent& content, size_t seed)
{
    seed = qHashMulti(seed, content.verse);
    // Presence is hashed along with the value, so an unsplit verse and its part 0 don't feed the
    // hash the same input.
    seed = detail::qHashOptional(content.splitIndex, seed);
    seed = qHashMulti(seed, content.translation, content.text, content.sourceText);
    return detail::qHashOptional(content.title, seed);
}

Decoded<ScriptureContent> ScriptureContent::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    ScriptureContent result;
    auto verse = object->read<VerseReference>(u"verse");
    if (!verse) {
        return std::unexpected(std::move(verse.error()));
    }
    result.verse = std::move(*verse);
    auto splitIndex = object->readOptional<qint64>(u"splitIndex");
    if (!splitIndex) {
        return std::unexpected(std::move(splitIndex.error()));
    }
    result.splitIndex = *splitIndex;
    auto translation = object->read<TranslationID>(u"translation");
    if (!translation) {
        return std::unexpected(std::move(translation.error()));
    }
    result.translation = std::move(*translation);
    auto text = object->read<QString>(u"text");
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    result.text = std::move(*text);
    // Read as a required field: the fallback to `text` belongs to `make` and isn't applied to
    // files.
    auto sourceText = object->read<QString>(u"sourceText");
    if (!sourceText) {
        return std::unexpected(std::move(sourceText.error()));
    }
    result.sourceText = std::move(*sourceText);
    auto title = object->readOptional<QString>(u"title");
    if (!title) {
        return std::unexpected(std::move(title.error()));
    }
    result.title = std::move(*title);
    return result;
}

QJsonValue ScriptureContent::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"verse", verse)
            .writeOptional(u"splitIndex", splitIndex)
            .write(u"translation", translation)
            .write(u"text", text)
            .write(u"sourceText", sourceText)
            .writeOptional(u"title", title);
    return object.take();
}

} // namespace qm
