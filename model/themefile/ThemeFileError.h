#pragma once

#include <QHashFunctions>
#include <QString>

#include <variant>

namespace qm {

// Why a theme file could not be read, or a theme not moved with its media. The texts
// complete a sentence about the file, so they begin in lower case.
struct ThemeFileError
{
    struct NewerVersion
    {
        qint64 version = 0;
        friend bool operator==(const NewerVersion&, const NewerVersion&) = default;
    };
    // The bytes carried for a media file are not that file.
    struct MediaMismatch
    {
        QString filename;
        friend bool operator==(const MediaMismatch&, const MediaMismatch&) = default;
    };
    // The theme needs a media file the theme file does not carry.
    struct MediaNotIncluded
    {
        QString filename;
        friend bool operator==(const MediaNotIncluded&, const MediaNotIncluded&) = default;
    };
    // The exporter could not find a media file the theme needs.
    struct MediaMissing
    {
        QString filename;
        friend bool operator==(const MediaMissing&, const MediaMissing&) = default;
    };
    struct Damaged
    {
        friend bool operator==(const Damaged&, const Damaged&) = default;
    };

    std::variant<NewerVersion, MediaMismatch, MediaNotIncluded, MediaMissing, Damaged> value;

    [[nodiscard]] static ThemeFileError newerVersion(qint64 version) { return {NewerVersion{version}}; }
    [[nodiscard]] static ThemeFileError mediaMismatch(const QString& filename)
    {
        return {MediaMismatch{filename}};
    }
    [[nodiscard]] static ThemeFileError mediaNotIncluded(const QString& filename)
    {
        return {MediaNotIncluded{filename}};
    }
    [[nodiscard]] static ThemeFileError mediaMissing(const QString& filename)
    {
        return {MediaMissing{filename}};
    }
    [[nodiscard]] static ThemeFileError damaged() { return {Damaged{}}; }

    friend bool operator==(const ThemeFileError&, const ThemeFileError&) = default;
};

[[nodiscard]] size_t qHash(const ThemeFileError& error, size_t seed = 0);

// The user's text: "it was made by a newer version of Quillmere. …", "Cross.jpg inside
// it is damaged" and so on. No reader detail is ever shown.
[[nodiscard]] QString describe(const ThemeFileError& error);

} // namespace qm
