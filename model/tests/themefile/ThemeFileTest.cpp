/*
 * Builds theme files in memory, writes them as JSON bytes and reads them back, both whole and
 * after deliberate damage. The helpers make media references whose hash fits their bytes, and
 * themes that need those references; a ThemeFile joins a theme with the media it carries. Together
 * the tests fix the step in which a problem shows: writing accepts a theme whose media are absent,
 * reading refuses it, and bytes that do not fit their hash are refused when the used media are
 * verified.
 */
#include "model/themefile/ThemeFile.h"

#include "model/clipboard/MediaBytes.h"
#include "model/styling/BuiltInThemes.h"

#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using EmbeddedMedia = ThemeFile::EmbeddedMedia;

// Base64 of these bytes is "\/\/8=" once written: slashes in the data as well.
const QByteArray kPictureBytes = QByteArray::fromHex("ffff");

// The hash is computed from the bytes passed in, so a reference fits its data until a test
// replaces the data and leaves the hash alone. The file name plays no part in the hash.
MediaRef reference(const QByteArray& bytes, const QString& filename, MediaRef::MediaType type)
{
    MediaRef media;
    media.contentHash = MediaBytes::sha256Text(bytes);
    media.originalFilename = filename;
    media.mediaType = type;
    return media;
}

EmbeddedMedia embedded(
        const QByteArray& bytes,
        const QString& filename,
        MediaRef::MediaType type = MediaRef::MediaType::Image)
{
    return EmbeddedMedia{reference(bytes, filename, type), bytes};
}

// A theme that needs no media. The fixed id stays the same from call to call, and the slash in the
// name gives the escaping checks a slash outside the Base64 data.
Theme colourTheme()
{
    Theme theme = BuiltInThemes::fallbackClean();
    theme.id = ModelID<Theme>(QUuid(0x7e3e, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    theme.name = u"Youth / Night"_s;
    theme.background = Background::color(RGBAColor{0.1, 0.2, 0.3, 1});
    return theme;
}

// The media type picks the fill: a video gets a video fill, any other type an image fill. Only the
// reference enters the theme; the bytes have to be given to ThemeFile separately, which lets a
// test leave them out.
Theme pictureTheme(const MediaRef& media)
{
    Theme theme = colourTheme();
    if (media.mediaType == MediaRef::MediaType::Video) {
        theme.background.fill =
                Background::Fill{VideoFill{media, MediaFit::Cover, VideoPlayback::background()}};
    } else {
        theme.background.fill = Background::Fill{ImageFill{media, MediaFit::Cover}};
    }
    return theme;
}

// Taking value() of a failed encoding throws, so a case cannot go on with an empty object that
// would be refused for the wrong reason.
QJsonObject jsonOf(const ThemeFile& file)
{
    return QJsonDocument::fromJson(file.encoded().value()).object();
}

// Qt writes slashes bare here, unlike ThemeFile's own output, so files built this way also show
// that reading does not depend on the escaping.
QByteArray bytesOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

TEST(ThemeFile, WritesSortedPrettyJsonWithSlashesEscapedAndReadsItBack)
{
    const EmbeddedMedia picture = embedded(kPictureBytes, u"cross.jpg"_s);
    const EmbeddedMedia unused = embedded("unused", u"unused.png"_s);
    const ThemeFile file(pictureTheme(picture.reference), {picture, unused});
    EXPECT_EQ(file.formatVersion(), 1);

    const auto bytes = file.encoded();
    ASSERT_TRUE(bytes.has_value());

    QByteArrayList topLevelKeys;
    // Only top-level keys have a quote right after four spaces; deeper lines have a space in fifth
    // place. In the line for "media" the name starts at 5 and its closing quote is at 10, so
    // mid(5, 5) cuts out the name.
    for (const QByteArray& line : bytes->split('\n')) {
        if (line.startsWith("    \"")) {
            topLevelKeys.append(line.mid(5, line.indexOf('"', 5) - 5));
        }
    }
    EXPECT_EQ(topLevelKeys, (QByteArrayList{"formatVersion", "media", "theme"}));
    EXPECT_TRUE(bytes->startsWith(
            "{\n    \"formatVersion\": 1,\n    \"media\": [\n        {\n            \"data\": "));
    // The 16 set bits are padded with two zeros to 18 and split into 63, 63 and 60, which Base64
    // writes as two slashes and an 8, with one = to fill the group of four.
    EXPECT_TRUE(bytes->contains("\"data\": \"\\/\\/8=\",\n            \"reference\": {"));
    EXPECT_TRUE(bytes->contains("\"name\": \"Youth \\/ Night\""));
    for (qsizetype i = bytes->indexOf('/'); i >= 0; i = bytes->indexOf('/', i + 1)) {
        ASSERT_GT(i, 0);
        EXPECT_EQ(bytes->at(i - 1), '\\') << "an unescaped slash at " << i;
    }

    const auto decoded = ThemeFile::decode(*bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, file);
    EXPECT_EQ(decoded->theme().name, u"Youth / Night"_s);
    EXPECT_EQ(decoded->media(), (QList<EmbeddedMedia>{picture, unused}));
}

TEST(ThemeFile, JudgesTheVersionBeforeAnythingElse)
{
    const QJsonObject valid = jsonOf(ThemeFile(colourTheme(), {}));
    const auto withVersion = [&](const QJsonValue& version) {
        QJsonObject object = valid;
        if (version.isUndefined()) {
            object.remove(u"formatVersion");
        } else {
            object.insert(u"formatVersion", version);
        }
        return bytesOf(object);
    };

    // A whole number above 1 is a newer version even when the rest cannot be read: the first case
    // has a number for its theme and still reports version 2. Numbers that are no possible version
    // count as damage, among them 1.5, although it is above 1, and 1e30, which does not fit in 64
    // bits.
    const struct
    {
        const char* name;
        QByteArray bytes;
        ThemeFileError expected;
    } cases[] = {
            {"version 2 with nothing else readable",
             R"({"formatVersion": 2, "theme": 7})",
             ThemeFileError::newerVersion(2)},
            {"version 2 of an otherwise valid file", withVersion(2), ThemeFileError::newerVersion(2)},
            {"version 40 alone", R"({"formatVersion": 40})", ThemeFileError::newerVersion(40)},
            {"version 0", withVersion(0), ThemeFileError::damaged()},
            {"a negative version", withVersion(-1), ThemeFileError::damaged()},
            {"a version as text", withVersion(u"1"_s), ThemeFileError::damaged()},
            {"a fractional version", withVersion(1.5), ThemeFileError::damaged()},
            {"a version too large for an integer", withVersion(1e30), ThemeFileError::damaged()},
            {"no version", withVersion(QJsonValue::Undefined), ThemeFileError::damaged()},
            {"an array", "[1]", ThemeFileError::damaged()},
            {"text that is not JSON", "formatVersion: 1", ThemeFileError::damaged()},
            {"no bytes", QByteArray(), ThemeFileError::damaged()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = ThemeFile::decode(c.bytes);
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error(), c.expected);
    }
    EXPECT_EQ(
            describe(ThemeFileError::newerVersion(2)),
            u"it was made by a newer version of Quillmere. Update Quillmere to import it."_s);
}

TEST(ThemeFile, ReadsAnyDamageAsDamaged)
{
    const EmbeddedMedia picture = embedded(kPictureBytes, u"cross.jpg"_s);
    const QJsonObject valid = jsonOf(ThemeFile(pictureTheme(picture.reference), {picture}));
    // Each call starts from a new copy of the valid object, so a case has just its own defect and
    // cases cannot affect one another.
    const auto changed = [&](auto change) {
        QJsonObject object = valid;
        change(object);
        return bytesOf(object);
    };
    // Qt returns JSON values as copies, so the changed entry must be put into a new array and that
    // array back into the object. Without this the file would stay valid.
    const auto changedMedia = [&](QStringView key, const QJsonValue& value) {
        return changed([&](QJsonObject& object) {
            QJsonObject entry = object.value(u"media").toArray().at(0).toObject();
            entry.insert(key, value);
            object.insert(u"media", QJsonArray{entry});
        });
    };
    // These two faults go through the normal writer, which does not refuse them: an empty name,
    // and a red of 2, which is out of range. Reading has to catch both.
    Theme unnamed = pictureTheme(picture.reference);
    unnamed.name.clear();
    Theme tooBright = pictureTheme(picture.reference);
    tooBright.textColor.red = 2;

    // The Base64 cases need strict decoding. By default Qt skips characters outside the alphabet
    // and accepts missing padding, so both the text without its = and the one with a line break
    // would pass as the picture's two bytes.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
            {"no theme", changed([](QJsonObject& o) { o.remove(u"theme"); })},
            {"no media", changed([](QJsonObject& o) { o.remove(u"media"); })},
            {"a theme that is not an object", changed([](QJsonObject& o) { o.insert(u"theme", 7); })},
            {"a theme with an empty name", bytesOf(jsonOf(ThemeFile(unnamed, {picture})))},
            {"a theme with a colour out of range", bytesOf(jsonOf(ThemeFile(tooBright, {picture})))},
            {"data that is not Base64", changedMedia(u"data", u"//8"_s)},
            {"data with a line break", changedMedia(u"data", u"//8=\n"_s)},
            {"a reference that does not decode", changedMedia(u"reference", u"cross.jpg"_s)},
            {"media that is not an array",
             changed([](QJsonObject& o) { o.insert(u"media", QJsonObject{}); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = ThemeFile::decode(c.bytes);
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error(), ThemeFileError::damaged());
    }

    // An unknown key is no damage; the file still reads.
    QJsonObject extra = valid;
    extra.insert(u"exportedBy", u"someone"_s);
    EXPECT_TRUE(ThemeFile::decode(bytesOf(extra)).has_value());

    // Left uninitialised: the pages are never touched, as the contents are never read.
    const QByteArray tooLarge(ThemeFile::maximumFileBytes + 1, Qt::Uninitialized);
    EXPECT_EQ(ThemeFile::decode(tooLarge).error(), ThemeFileError::damaged());
}

TEST(ThemeFile, ChecksThatTheMediaTheThemeNeedsAreCarried)
{
    const EmbeddedMedia picture = embedded(kPictureBytes, u"cross.jpg"_s);
    const EmbeddedMedia movie = embedded("movie bytes", u"waves.mov"_s, MediaRef::MediaType::Video);
    const EmbeddedMedia extra = embedded("extra", u"extra.png"_s);
    // Same bytes and hash under another file name, to show that media are matched to the theme
    // without regard to the name.
    EmbeddedMedia renamedPicture = picture;
    renamedPicture.reference.originalFilename = u"cross copy.jpg"_s;

    const struct
    {
        const char* name;
        Theme theme;
        QList<EmbeddedMedia> media;
        std::optional<ThemeFileError> failure;
        // Cases that leave this out expect no used media. In the failure case it is not compared.
        QList<EmbeddedMedia> used = {};
    } cases[] = {
            {"a colour background without media", colourTheme(), {}, std::nullopt},
            {"a colour background with media it does not need", colourTheme(), {extra}, std::nullopt},
            {"a picture background with its picture",
             pictureTheme(picture.reference),
             {extra, picture},
             std::nullopt,
             {picture}},
            {"a video background with its video",
             pictureTheme(movie.reference),
             {movie},
             std::nullopt,
             {movie}},
            {"a picture carried twice, once under another name",
             pictureTheme(picture.reference),
             {picture, extra, renamedPicture},
             std::nullopt,
             {picture, renamedPicture}},
            {"a picture background without its picture",
             pictureTheme(picture.reference),
             {extra},
             ThemeFileError::mediaNotIncluded(u"cross.jpg"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeFile written(c.theme, c.media);
        // Writing does not check: the file is refused only when read.
        const auto bytes = written.encoded();
        ASSERT_TRUE(bytes.has_value());
        const auto decoded = ThemeFile::decode(*bytes);
        if (c.failure) {
            ASSERT_FALSE(decoded.has_value());
            EXPECT_EQ(decoded.error(), *c.failure);
            continue;
        }
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->media(), c.media);
        // The used media are a selection in the order of the file: from picture, extra and renamed
        // picture the first and third remain, while media() still has all three.
        EXPECT_EQ(decoded->usedMedia(), c.used);
    }
    EXPECT_EQ(
            ThemeFile::mediaReferences(pictureTheme(picture.reference)),
            QList<MediaRef>{picture.reference});
    EXPECT_TRUE(ThemeFile::mediaReferences(colourTheme()).isEmpty());
}

TEST(ThemeFile, VerifiesTheBytesOfTheMediaToStore)
{
    const EmbeddedMedia picture = embedded(kPictureBytes, u"cross.jpg"_s);
    EmbeddedMedia damagedPicture = picture;
    damagedPicture.data = "not the picture";
    EmbeddedMedia damagedExtra = embedded("extra", u"extra.png"_s);
    damagedExtra.data = "not the extra";
    const Theme theme = pictureTheme(picture.reference);

    // The extra is damaged too, but the theme does not use it, so its bad bytes refuse nothing and
    // it is left out of the result.
    EXPECT_EQ(ThemeFile(theme, {damagedExtra, picture}).verifiedUsedMedia(), QList<EmbeddedMedia>{picture});
    const auto refused = ThemeFile(theme, {damagedPicture}).verifiedUsedMedia();
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), ThemeFileError::mediaMismatch(u"cross.jpg"_s));
}

TEST(ThemeFile, DescribesEachErrorForTheUser)
{
    const struct
    {
        const char* name;
        ThemeFileError error;
        QString text;
    } cases[] = {
            {"newer version",
             ThemeFileError::newerVersion(3),
             u"it was made by a newer version of Quillmere. Update Quillmere to import it."_s},
            {"media mismatch",
             ThemeFileError::mediaMismatch(u"cross.jpg"_s),
             u"cross.jpg inside it is damaged"_s},
            {"media not included",
             ThemeFileError::mediaNotIncluded(u"cross.jpg"_s),
             u"cross.jpg isn’t inside it"_s},
            {"media missing",
             ThemeFileError::mediaMissing(u"cross.jpg"_s),
             u"cross.jpg isn’t on this computer"_s},
            {"damaged", ThemeFileError::damaged(), u"the file is damaged or isn’t a Quillmere theme"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(c.error), c.text);
    }
    // Both are compared as exact text, so a change to either in ThemeFile fails here.
    EXPECT_EQ(ThemeFile::typeIdentifier(), u"com.marrowvale.quillmere.theme"_s);
    EXPECT_EQ(ThemeFile::fileExtension(), u"quillmere-theme"_s);
}

} // namespace
} // namespace qm
