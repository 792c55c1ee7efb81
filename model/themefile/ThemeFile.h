#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/MediaRef.h"
#include "model/theme/Theme.h"
#include "model/themefile/ThemeFileError.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <expected>

namespace qm {

// One theme with the bytes of the media its background shows, to move it from one
// library to another. Reading the file from disk and storing the media are the
// caller's; this is the format and its checks.
class ThemeFile final
{
public:
    static constexpr qint64 currentFormatVersion = 1;
    // Larger files are refused before they are parsed (see ClipboardData for why).
    static constexpr qsizetype maximumFileBytes = qsizetype(256) * 1024 * 1024;

    struct EmbeddedMedia
    {
        MediaRef reference;
        QByteArray data; // the whole file

        friend bool operator==(const EmbeddedMedia&, const EmbeddedMedia&) = default;

        [[nodiscard]] static Decoded<EmbeddedMedia> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    [[nodiscard]] static QString typeIdentifier();
    [[nodiscard]] static QString fileExtension();

    // A file of the current format; the media list is taken as given, unchecked.
    ThemeFile(Theme theme, QList<EmbeddedMedia> media);

    [[nodiscard]] qint64 formatVersion() const { return m_formatVersion; }
    [[nodiscard]] const Theme& theme() const { return m_theme; }
    [[nodiscard]] const QList<EmbeddedMedia>& media() const { return m_media; }

    // The media the theme needs: its background's picture or video, if any. An exporter
    // that cannot find one reports `mediaMissing` with its file name.
    [[nodiscard]] static QList<MediaRef> mediaReferences(const Theme& theme);

    // The carried media the theme needs, in carried order (twice if carried twice);
    // the rest is left out. Only these are stored on import.
    [[nodiscard]] QList<EmbeddedMedia> usedMedia() const;
    // The same after checking each one's bytes against its content hash: the first that
    // does not match is `mediaMismatch`.
    [[nodiscard]] std::expected<QList<EmbeddedMedia>, ThemeFileError> verifiedUsedMedia() const;

    // Pretty-printed, keys sorted, slashes escaped as "\/". Written as it is: a file
    // missing some media is only refused when read.
    [[nodiscard]] Encoded<QByteArray> encoded() const;
    // The version is judged first, so a newer file is reported as such even when
    // nothing else of it can be read; every other failure, an invalid theme included,
    // is `damaged`, and so is a needed media file the file does not carry
    // (`mediaNotIncluded`). All of the carried media are kept, used or not.
    [[nodiscard]] static std::expected<ThemeFile, ThemeFileError> decode(const QByteArray& bytes);

    friend bool operator==(const ThemeFile&, const ThemeFile&) = default;

private:
    ThemeFile() = default;

    qint64 m_formatVersion = currentFormatVersion;
    Theme m_theme;
    QList<EmbeddedMedia> m_media;
};

[[nodiscard]] size_t qHash(const ThemeFile::EmbeddedMedia& media, size_t seed = 0);
[[nodiscard]] size_t qHash(const ThemeFile& file, size_t seed = 0);

} // namespace qm
