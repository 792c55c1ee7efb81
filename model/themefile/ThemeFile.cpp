/*
 * Packs a theme and its background media into one JSON document and reads it back. Decoding goes
 * from cheap checks to costly ones: size, JSON syntax, format version, contents, then whether the
 * needed media are carried. Theme and media are tied together by content hash throughout. Decoding
 * looks only for the presence of a hash; comparing the bytes with it is left to
 * verifiedUsedMedia(), which callers run as a separate step.
 */
#include "model/themefile/ThemeFile.h"

#include "model/clipboard/MediaBytes.h"
#include "model/presentation/ListHash.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qm {

QString ThemeFile::typeIdentifier()
{
    return u"com.marrowvale.quillmere.theme"_s;
}

QString ThemeFile::fileExtension()
{
    return u"quillmere-theme"_s;
}

ThemeFile::ThemeFile(Theme theme, QList<EmbeddedMedia> media)
    : m_theme(std::move(theme))
    , m_media(std::move(media))
{}

Decoded<ThemeFile::EmbeddedMedia> ThemeFile::EmbeddedMedia::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto reference = object->read<MediaRef>(u"reference");
    if (!reference) {
        return std::unexpected(std::move(reference.error()));
    }
    auto data = MediaBytes::readBase64(*object, u"data");
    if (!data) {
        return std::unexpected(std::move(data.error()));
    }
    return EmbeddedMedia{std::move(*reference), std::move(*data)};
}

QJsonValue ThemeFile::EmbeddedMedia::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"reference", reference).writeJson(u"data", MediaBytes::base64Text(data));
    return object.take();
}

// Gives a list of at most one entry, since the background is the only place searched. usedMedia()
// and decode() both rely on it, so media added elsewhere in a theme must be reported here to be
// kept and checked.
QList<MediaRef> ThemeFile::mediaReferences(const Theme& theme)
{
    if (std::optional<MediaRef> media = theme.background.media()) {
        return {*media};
    }
    return {};
}

QList<ThemeFile::EmbeddedMedia> ThemeFile::usedMedia() const
{
    QSet<QString> needed;
    for (const MediaRef& reference : mediaReferences(m_theme)) {
        needed.insert(reference.contentHash);
    }
    QList<EmbeddedMedia> used;
    for (const EmbeddedMedia& media : m_media) {
        // Matches by hash alone, so an entry whose reference has another file name but the same
        // hash still counts as needed.
        if (needed.contains(media.reference.contentHash)) {
            used.append(media);
        }
    }
    return used;
}

std::expected<QList<ThemeFile::EmbeddedMedia>, ThemeFileError> ThemeFile::verifiedUsedMedia() const
{
    QList<EmbeddedMedia> used = usedMedia();
    for (const EmbeddedMedia& media : used) {
        // Only needed media are checked; a mismatch in an unused entry goes unreported. The name
        // in the error comes from the carried reference, not from the theme's.
        if (!MediaBytes::matchContentHash(media.data, media.reference.contentHash)) {
            return std::unexpected(ThemeFileError::mediaMismatch(media.reference.originalFilename));
        }
    }
    return used;
}

Encoded<QByteArray> ThemeFile::encoded() const
{
    JsonWriter writer;
    JsonObjectWriter object(writer);
    // Writes the stored version, not the current constant, so a decoded file keeps the number it
    // was read with.
    object.write(u"formatVersion", m_formatVersion).write(u"theme", m_theme).write(u"media", m_media);
    const QJsonObject json = object.take();
    // Failures while writing are collected in the writer, so this one test after the last write
    // covers the nested values too.
    if (writer.failed()) {
        return std::unexpected(*writer.error());
    }
    QByteArray bytes = serializeJson(json, JsonFormat::Pretty);
    // The file's form escapes every slash, and Qt's writer escapes none. A slash can
    // only stand inside a string in JSON text, and no byte of a multi-byte UTF-8
    // sequence is a slash, so replacing them all is exact.
    bytes.replace('/', "\\/");
    return bytes;
}

std::expected<ThemeFile, ThemeFileError> ThemeFile::decode(const QByteArray& bytes)
{
    // The limit is inclusive: 268435456 bytes pass, one more is refused.
    if (bytes.size() > maximumFileBytes) {
        return std::unexpected(ThemeFileError::damaged());
    }
    auto json = parseJson(bytes);
    if (!json) {
        return std::unexpected(ThemeFileError::damaged());
    }
    const JsonReader root(*json);
    auto object = root.readObject();
    if (!object) {
        return std::unexpected(ThemeFileError::damaged());
    }

    // The header alone first: a newer format may be unreadable in every other part.
    auto version = object->read<qint64>(u"formatVersion");
    // The failed read is tested first because the value may only be dereferenced after a success.
    // With a current version of 1, a 0 is damaged, 1 goes on, and 2 is reported as newer.
    if (!version || *version < 1) {
        return std::unexpected(ThemeFileError::damaged());
    }
    if (*version > currentFormatVersion) {
        return std::unexpected(ThemeFileError::newerVersion(*version));
    }

    auto theme = object->read<Theme>(u"theme");
    auto media = object->read<QList<EmbeddedMedia>>(u"media");
    // Decoding a theme does not validate it, so isValid() has to be asked here. It stands last
    // because it needs a theme that was read.
    if (!theme || !media || !theme->isValid()) {
        return std::unexpected(ThemeFileError::damaged());
    }

    ThemeFile file;
    file.m_formatVersion = *version;
    file.m_theme = std::move(*theme);
    file.m_media = std::move(*media);

    QSet<QString> carried;
    for (const EmbeddedMedia& embedded : file.m_media) {
        carried.insert(embedded.reference.contentHash);
    }
    // Runs on the moved-in members, as the local results are spent by now. The name reported is
    // the one the theme uses, since there is no carried entry to take it from.
    for (const MediaRef& reference : mediaReferences(file.m_theme)) {
        if (!carried.contains(reference.contentHash)) {
            return std::unexpected(ThemeFileError::mediaNotIncluded(reference.originalFilename));
        }
    }
    return file;
}

size_t qHash(const ThemeFile::EmbeddedMedia& media, size_t seed)
{
    return qHashMulti(seed, media.reference, media.data);
}

size_t qHash(const ThemeFile& file, size_t seed)
{
    // Covers the same three members that equality compares, with the media hashed as a list on top
    // of the other two.
    seed = qHashMulti(seed, file.formatVersion(), file.theme());
    return detail::qHashList(file.media(), seed);
}

} // namespace qm
