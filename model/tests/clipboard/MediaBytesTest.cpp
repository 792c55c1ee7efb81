/*
 * Checks the text forms of media bytes, Base64 and the SHA-256 digest, and the media file type
 * that ties bytes to a digest. Both text forms accept one exact spelling, and decoding a media
 * file refuses bytes that do not match its reference.
 */
#include "model/clipboard/MediaBytes.h"

#include "model/clipboard/ClipboardMediaFile.h"
#include "model/tests/clipboard/ClipboardTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

TEST(MediaBytes, ReadsOnlyStandardPaddedBase64)
{
    // Length alone is not enough: Q===, QU D and QUJé each have four characters and must still be
    // refused. Three bytes fill four characters, so ABC needs no padding while A needs two signs.
    const struct
    {
        const char* name;
        QString text;
        // No value means refused; empty text is valid and gives empty bytes.
        std::optional<QByteArray> expected;
    } cases[] = {
            {"empty", QString(), QByteArray()},
            {"two padding characters", u"QQ=="_s, QByteArray("A")},
            {"one padding character", u"QUI="_s, QByteArray("AB")},
            {"no padding needed", u"QUJD"_s, QByteArray("ABC")},
            {"the last two letters of the alphabet", u"+/8="_s, QByteArray::fromHex("fbff")},
            {"missing padding", u"QQ"_s, std::nullopt},
            {"padding too short", u"QQ="_s, std::nullopt},
            {"three padding characters", u"Q==="_s, std::nullopt},
            {"padding in the middle", u"QQ==QUJD"_s, std::nullopt},
            {"a line break", u"QUJD\nQUJD"_s, std::nullopt},
            {"a trailing line break", u"QQ==\n"_s, std::nullopt},
            {"a space", u"QU D"_s, std::nullopt},
            {"the URL-safe alphabet", u"-_8="_s, std::nullopt},
            {"a letter outside ASCII", u"QUJé"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MediaBytes::fromBase64Text(c.text), c.expected);
        // Accepted text must come back unchanged, so reader and writer agree on one spelling.
        if (c.expected) {
            EXPECT_EQ(MediaBytes::base64Text(*c.expected), c.text);
        }
    }
}

TEST(MediaBytes, MatchesOnlyTheExactLowerCaseDigest)
{
    // Written out rather than computed, so a fault shared by hashing and matching would show.
    const QString abc = u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s;
    EXPECT_EQ(MediaBytes::sha256Text("abc"), abc);
    EXPECT_TRUE(MediaBytes::matchContentHash("abc", abc));
    EXPECT_FALSE(MediaBytes::matchContentHash("abd", abc));
    EXPECT_FALSE(MediaBytes::matchContentHash("abc", abc.toUpper()));
    // Ends in the right digest, so a comparison of the end alone would accept it.
    EXPECT_FALSE(MediaBytes::matchContentHash("abc", u"../../media/"_s + abc));
    EXPECT_FALSE(MediaBytes::matchContentHash("abc", QString()));
}

TEST(ClipboardMediaFile, TellsWhetherItsBytesAreTheReferencedFile)
{
    ClipboardMediaFile file = cliptest::mediaFile("picture bytes", u"cross.jpg"_s);
    EXPECT_TRUE(file.isIntact());
    // The reference still holds the digest of the shorter bytes.
    file.data.append('!');
    EXPECT_FALSE(file.isIntact());

    // A reference whose file name is a path picks nothing: the file is keyed by its hash.
    ClipboardMediaFile named = cliptest::mediaFile("picture bytes", u"../../.config/autostart/run.desktop"_s);
    const auto decoded = decodeJson<ClipboardMediaFile>(encodeJson(named, JsonFormat::Compact).value());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->media.contentHash, MediaBytes::sha256Text("picture bytes"));

    // Encoding does not reject the damaged file; decoding does. The path is just data because the
    // file is decoded on its own, whereas inside a payload it begins with media and Index 0.
    const auto damaged = decodeJson<ClipboardMediaFile>(encodeJson(file, JsonFormat::Compact).value());
    ASSERT_FALSE(damaged.has_value());
    EXPECT_EQ(damaged.error().kind, DecodingError::Kind::DataCorrupted);
    EXPECT_EQ(damaged.error().codingPath, QStringList{u"data"_s});
    EXPECT_EQ(
            damaged.error().description,
            u"The bytes of the media file “cross.jpg” do not match its content hash."_s);
}

} // namespace
} // namespace qm
