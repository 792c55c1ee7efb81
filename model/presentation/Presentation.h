#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/TransitionSettings.h"
#include "model/core/ModelID.h"
#include "model/presentation/AspectRatio.h"
#include "model/presentation/SlideNode.h"
#include "model/theme/Theme.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <expected>
#include <optional>
#include <variant>

namespace qm {

// A document whose schema version this program cannot read. The texts for the user
// do not show the version read.
struct SchemaVersionError
{
    struct Newer
    {
        qint64 version = 0;
        friend bool operator==(const Newer&, const Newer&) = default;
    };
    struct Invalid
    {
        qint64 version = 0;
        friend bool operator==(const Invalid&, const Invalid&) = default;
    };

    std::variant<Newer, Invalid> value;

    [[nodiscard]] static SchemaVersionError newer(qint64 version) { return {Newer{version}}; }
    [[nodiscard]] static SchemaVersionError invalid(qint64 version) { return {Invalid{version}}; }
    [[nodiscard]] qint64 version() const;

    friend bool operator==(const SchemaVersionError&, const SchemaVersionError&) = default;
};

[[nodiscard]] size_t qHash(const SchemaVersionError& error, size_t seed = 0);
[[nodiscard]] QString describe(const SchemaVersionError& error);

// Reading a document fails on its schema version before anything else, or on its
// content with the reader's error.
struct PresentationDecodingError
{
    std::variant<SchemaVersionError, DecodingError> value;

    friend bool operator==(const PresentationDecodingError&, const PresentationDecodingError&) = default;
};

[[nodiscard]] QString describe(const PresentationDecodingError& error);

// The document: the slides of one service with its name, theme and the themes it
// carries. The record enforces nothing about its content; the document's invariants
// are checked separately.
struct Presentation
{
    static constexpr qint64 currentSchemaVersion = 3;

    qint64 schemaVersion = currentSchemaVersion; // a read document always holds the current one
    ModelID<Presentation> id;
    QString name;
    ModelID<Theme> themeID; // one of `themes` or a built-in theme
    AspectRatio aspectRatio = AspectRatio::SixteenByNine;
    std::optional<TransitionSettings> defaultTransition;
    QList<SlideNode> nodes;
    QList<Theme> themes;

    friend bool operator==(const Presentation&, const Presentation&) = default;

    // Versions 1 and 2 read by the rules of version 3; nothing is converted.
    [[nodiscard]] static std::expected<Presentation, PresentationDecodingError> fromJson(
            const JsonReader& in);
    // The bytes of "presentation.json".
    [[nodiscard]] static std::expected<Presentation, PresentationDecodingError> decode(
            const QByteArray& bytes);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Presentation& presentation, size_t seed = 0);

} // namespace qm
