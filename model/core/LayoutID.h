/*
 * Wraps a layout's name in its own type, so that it can be compared, ordered, hashed and stored as
 * JSON through the one string it holds. The named functions give the built-in layouts their fixed
 * texts, and builtIn sorts those into lists by slide kind. Equality, order, hash and JSON form all
 * rest on the raw text, so two identifiers with the same spelling are interchangeable wherever
 * they came from.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/SlideKind.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace qm {

// The name of a layout. Any text is accepted; whether a layout of that name exists
// is for the layout catalogue to say.
struct LayoutID
{
    QString rawValue;

    LayoutID() = default;
    explicit LayoutID(QString raw)
        : rawValue(std::move(raw))
    {
    }
    // Implicit, unlike the QString constructor, so a literal can stand where a LayoutID is
    // expected. N counts the terminating null, which N - 1 leaves out: u"media.framed" has N = 13
    // and gives 12 characters.
    template<qsizetype N>
    LayoutID(const char16_t (&literal)[N]) // NOLINT: literals name layouts directly
        : rawValue(QString::fromUtf16(literal, N - 1))
    {
    }

    // These texts are what toJson writes. Changing one means that names stored earlier still load
    // but no longer equal the built-in layout.
    [[nodiscard]] static LayoutID titleCentered() { return LayoutID(u"text.title.centered"); }
    [[nodiscard]] static LayoutID titleLeft() { return LayoutID(u"text.title.left"); }
    [[nodiscard]] static LayoutID titleBottom() { return LayoutID(u"text.title.bottom"); }
    [[nodiscard]] static LayoutID bodyCentered() { return LayoutID(u"text.body.centered"); }
    [[nodiscard]] static LayoutID bodyTop() { return LayoutID(u"text.body.top"); }
    [[nodiscard]] static LayoutID bodyBottom() { return LayoutID(u"text.body.bottom"); }
    [[nodiscard]] static LayoutID quoteCentered() { return LayoutID(u"text.quote.centered"); }
    [[nodiscard]] static LayoutID quoteLeft() { return LayoutID(u"text.quote.left"); }
    [[nodiscard]] static LayoutID lowerThird() { return LayoutID(u"text.lowerThird"); }
    [[nodiscard]] static LayoutID announcement() { return LayoutID(u"text.announcement"); }
    [[nodiscard]] static LayoutID referenceBelow() { return LayoutID(u"scripture.referenceBelow"); }
    [[nodiscard]] static LayoutID referenceAbove() { return LayoutID(u"scripture.referenceAbove"); }
    [[nodiscard]] static LayoutID referenceHidden() { return LayoutID(u"scripture.referenceHidden"); }
    [[nodiscard]] static LayoutID scriptureTitleCard() { return LayoutID(u"scripture.titleCard"); }
    [[nodiscard]] static LayoutID lyricsOnly() { return LayoutID(u"song.lyricsOnly"); }
    [[nodiscard]] static LayoutID lyricsWithSectionLabel() { return LayoutID(u"song.lyricsWithSectionLabel"); }
    [[nodiscard]] static LayoutID fullScreen() { return LayoutID(u"media.fullScreen"); }
    [[nodiscard]] static LayoutID framed() { return LayoutID(u"media.framed"); }

    // The built-in layouts offered for a kind, in their fixed order; none for blank.
    [[nodiscard]] static QList<LayoutID> builtIn(SlideKind kind);

    friend bool operator==(const LayoutID&, const LayoutID&) = default;
    // Orders by the text, which is not the order that builtIn returns.
    friend bool operator<(const LayoutID& a, const LayoutID& b) { return a.rawValue < b.rawValue; }
    friend size_t qHash(const LayoutID& id, size_t seed = 0) { return qHash(id.rawValue, seed); }

    [[nodiscard]] static Decoded<LayoutID> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter&) const { return rawValue; }
};

} // namespace qm
