/*
 * Reads a presentation from JSON, writes it back and hashes it, and turns reading errors into
 * texts for the user. Bytes are parsed first, then the schema version is checked, then the fields
 * are read one by one, and the first failure ends the reading. Errors of either kind travel in one
 * `PresentationDecodingError`. The document's invariants are not checked on the way.
 */
#include "model/presentation/Presentation.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

namespace qm {

namespace {

// The argument's type picks the variant's case, so schema errors and reader errors can both be
// returned through this one helper.
template<class T>
std::unexpected<PresentationDecodingError> failure(T error)
{
    return std::unexpected(PresentationDecodingError{std::move(error)});
}

} // namespace

// Both cases name their field `version`, which lets one generic lambda serve them; a new case
// needs the same field.
qint64 SchemaVersionError::version() const
{
    return std::visit([](const auto& payload) { return payload.version; }, value);
}

size_t qHash(const SchemaVersionError& error, size_t seed)
{
    return qHashMulti(seed, error.value.index(), error.version());
}

QString describe(const SchemaVersionError& error)
{
    if (std::holds_alternative<SchemaVersionError::Newer>(error.value)) {
        return QStringLiteral(
                "This presentation was made by a newer version of Quillmere. Update Quillmere to open it.");
    }
    return QStringLiteral("This presentation file is damaged and can't be opened.");
}

// Overload resolution picks the text for the case held: the schema version overload above or the
// reader's own for a `DecodingError`.
QString describe(const PresentationDecodingError& error)
{
    return std::visit([](const auto& payload) { return describe(payload); }, error.value);
}

std::expected<Presentation, PresentationDecodingError> Presentation::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return failure(std::move(object.error()));
    }
    // The version comes first so that a newer document is refused as such even when
    // the rest of it would not read.
    auto version = object->read<qint64>(u"schemaVersion");
    if (!version) {
        return failure(std::move(version.error()));
    }
    // With a current version of 3, versions 1 to 3 pass, 0 and negative numbers are invalid, and 4
    // is refused as newer.
    if (*version < 1) {
        return failure(SchemaVersionError::invalid(*version));
    }
    if (*version > currentSchemaVersion) {
        return failure(SchemaVersionError::newer(*version));
    }
    Presentation presentation;
    // The version read is dropped here, so a document read as version 1 holds 3 and is written
    // back as 3.
    presentation.schemaVersion = currentSchemaVersion;
    auto id = object->read<ModelID<Presentation>>(u"id");
    if (!id) {
        return failure(std::move(id.error()));
    }
    presentation.id = *id;
    auto name = object->read<QString>(u"name");
    if (!name) {
        return failure(std::move(name.error()));
    }
    presentation.name = std::move(*name);
    auto themeID = object->read<ModelID<Theme>>(u"themeID");
    if (!themeID) {
        return failure(std::move(themeID.error()));
    }
    presentation.themeID = *themeID;
    auto aspectRatio = object->read<AspectRatio>(u"aspectRatio");
    if (!aspectRatio) {
        return failure(std::move(aspectRatio.error()));
    }
    presentation.aspectRatio = *aspectRatio;
    // Two layers come back: the outer one fails when the value can't be read, the inner one is
    // empty when there is no transition. Only the first ends the reading.
    auto defaultTransition = object->readOptional<TransitionSettings>(u"defaultTransition");
    if (!defaultTransition) {
        return failure(std::move(defaultTransition.error()));
    }
    presentation.defaultTransition = *defaultTransition;
    auto nodes = object->read<QList<SlideNode>>(u"nodes");
    if (!nodes) {
        return failure(std::move(nodes.error()));
    }
    presentation.nodes = std::move(*nodes);
    auto themes = object->readOptional<QList<Theme>>(u"themes");
    if (!themes) {
        return failure(std::move(themes.error()));
    }
    // A document without a theme list reads the same as one with an empty list.
    presentation.themes = std::move(*themes).value_or(QList<Theme>());
    return presentation;
}

// Bytes that are not valid JSON fail here with the parser's error, before any version is looked
// at.
std::expected<Presentation, PresentationDecodingError> Presentation::decode(const QByteArray& bytes)
{
    auto json = parseJson(bytes);
    if (!json) {
        return failure(std::move(json.error()));
    }
    return fromJson(JsonReader(*json));
}

// The keys must match those `fromJson` reads. The theme list is written even when empty, while the
// transition goes through the optional writer.
QJsonValue Presentation::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"schemaVersion", schemaVersion)
            .write(u"id", id)
            .write(u"name", name)
            .write(u"themeID", themeID)
            .write(u"aspectRatio", aspectRatio)
            .writeOptional(u"defaultTransition", defaultTransition)
            .write(u"nodes", nodes)
            .write(u"themes", themes);
    return object.take();
}

// Takes in every field that equality compares. Each list is hashed with its count, so moving an
// element from one list's end to the next list's start changes what is hashed.
size_t qHash(const Presentation& presentation, size_t seed)
{
    seed = qHashMulti(
            seed,
            presentation.schemaVersion,
            presentation.id,
            presentation.name,
            presentation.themeID,
            presentation.aspectRatio);
    seed = detail::qHashOptional(presentation.defaultTransition, seed);
    seed = detail::qHashList(presentation.nodes, seed);
    return detail::qHashList(presentation.themes, seed);
}

} // namespace qm
