#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// An identifier that is a short text. Any text is accepted as it is: no trimming,
// no case folding.
template<class Marker>
struct StringID
{
    QString rawValue;

    StringID() = default;
    explicit StringID(QString raw)
        : rawValue(std::move(raw))
    {
    }
    template<qsizetype N>
    StringID(const char16_t (&literal)[N]) // NOLINT: literals name identifiers directly
        : rawValue(QString::fromUtf16(literal, N - 1))
    {
    }

    friend bool operator==(const StringID&, const StringID&) = default;
    friend bool operator<(const StringID& a, const StringID& b) { return a.rawValue < b.rawValue; }
    friend size_t qHash(const StringID& id, size_t seed = 0) { return qHash(id.rawValue, seed); }

    [[nodiscard]] static Decoded<StringID> fromJson(const JsonReader& in)
    {
        auto text = in.readString();
        if (!text) {
            return std::unexpected(std::move(text.error()));
        }
        return StringID(std::move(*text));
    }
    [[nodiscard]] QJsonValue toJson(JsonWriter&) const { return rawValue; }
};

struct SceneIDMarker;
struct TranslationIDMarker;
struct BibleBookMarker;

// An animated scene a background can show.
using SceneID = StringID<SceneIDMarker>;
// A Bible translation.
using TranslationID = StringID<TranslationIDMarker>;
// A book of the Bible by its canon code, such as "PSA".
using BibleBook = StringID<BibleBookMarker>;

} // namespace qm
