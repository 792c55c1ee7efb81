/*
 * Hashes and codes a text style, and applies a letter case to text. Reading fills a local style
 * key by key and returns it only when every key has decoded. An attribute added to the struct must
 * be added by hand to the hash, the reader and the writer, while the defaulted equality picks it
 * up by itself.
 */
#include "model/theme/TextStyle.h"

#include "model/content/OptionalHash.h"

namespace qm {

namespace {

// Reports failure through its result so that calls can be chained with &&. On failure the field
// keeps its value and error is set; a missing key is a success that leaves the field empty.
template<class T>
bool readInto(const JsonObjectReader& object, QStringView key, std::optional<T>& field, DecodingError& error)
{
    auto value = object.readOptional<T>(key);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    field = std::move(*value);
    return true;
}

// Walks the text by code point. White space opens a word, and the word stays open until its first
// letter or digit, so leading punctuation does not use up the capital: "(hello WORLD" gives
// "(Hello World". Hyphens do not split words: "rock-n-ROLL" gives "Rock-n-roll".
QString titleCased(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool atWordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            result.append(c);
            atWordStart = true;
            ++i;
            continue;
        }
        // One code point, a surrogate pair taken together.
        qsizetype length = 1;
        char32_t codePoint = c.unicode();
        // The bounds check must come before at(i + 1). A high surrogate without its partner is
        // handled as a single unit.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
            length = 2;
        }
        if (atWordStart && QChar::isLetterOrNumber(codePoint)) {
            // Title case is not always upper case: the single character ǆ becomes ǅ, not Ǆ.
            const char32_t titled = QChar::toTitleCase(codePoint);
            result.append(QString::fromUcs4(&titled, 1));
            atWordStart = false;
        } else {
            result.append(text.mid(i, length).toLower());
        }
        i += length;
    }
    return result;
}

} // namespace

QString apply(TextStyle::LetterCase letterCase, const QString& text)
{
    switch (letterCase) {
    case TextStyle::LetterCase::AsTyped:
        return text;
    case TextStyle::LetterCase::Uppercase:
        return text.toUpper();
    case TextStyle::LetterCase::Lowercase:
        return text.toLower();
    case TextStyle::LetterCase::TitleCase:
        return titleCased(text);
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return text;
}

size_t qHash(const TextStyle& s, size_t seed)
{
    using detail::qHashOptional;
    // Each result seeds the next, so an attribute's place in the chain counts as well as its
    // value.
    seed = qHashOptional(s.fontFamily, seed);
    seed = qHashOptional(s.fontWeight, seed);
    seed = qHashOptional(s.fontSize, seed);
    seed = qHashOptional(s.isItalic, seed);
    seed = qHashOptional(s.isUnderlined, seed);
    seed = qHashOptional(s.color, seed);
    seed = qHashOptional(s.alignment, seed);
    seed = qHashOptional(s.lineHeight, seed);
    seed = qHashOptional(s.letterSpacing, seed);
    seed = qHashOptional(s.letterCase, seed);
    seed = qHashOptional(s.effect, seed);
    return qHashOptional(s.shrinksToFit, seed);
}

Decoded<TextStyle> TextStyle::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    TextStyle s;
    DecodingError error;
    // The && chain stops at the first failure, so error holds that key's error and later keys are
    // not read.
    const bool ok = readInto(*object, u"fontFamily", s.fontFamily, error)
                    && readInto(*object, u"fontWeight", s.fontWeight, error)
                    && readInto(*object, u"fontSize", s.fontSize, error)
                    && readInto(*object, u"isItalic", s.isItalic, error)
                    && readInto(*object, u"isUnderlined", s.isUnderlined, error)
                    && readInto(*object, u"color", s.color, error)
                    && readInto(*object, u"alignment", s.alignment, error)
                    && readInto(*object, u"lineHeight", s.lineHeight, error)
                    && readInto(*object, u"letterSpacing", s.letterSpacing, error)
                    && readInto(*object, u"letterCase", s.letterCase, error)
                    && readInto(*object, u"effect", s.effect, error)
                    && readInto(*object, u"shrinksToFit", s.shrinksToFit, error);
    if (!ok) {
        return std::unexpected(std::move(error));
    }
    return s;
}

QJsonValue TextStyle::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.writeOptional(u"fontFamily", fontFamily)
            .writeOptional(u"fontWeight", fontWeight)
            .writeOptional(u"fontSize", fontSize)
            .writeOptional(u"isItalic", isItalic)
            .writeOptional(u"isUnderlined", isUnderlined)
            .writeOptional(u"color", color)
            .writeOptional(u"alignment", alignment)
            .writeOptional(u"lineHeight", lineHeight)
            .writeOptional(u"letterSpacing", letterSpacing)
            .writeOptional(u"letterCase", letterCase)
            .writeOptional(u"effect", effect)
            .writeOptional(u"shrinksToFit", shrinksToFit);
    return object.take();
}

} // namespace qm
