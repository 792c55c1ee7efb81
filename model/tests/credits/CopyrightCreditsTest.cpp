#include "model/credits/CopyrightCredits.h"

#include "model/credits/CopyrightDisplay.h"
#include "model/credits/CopyrightPolicy.h"
#include "model/credits/SongCredit.h"
#include "model/scripture/BibleTranslation.h"
#include "model/songs/Song.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Position = AppSettings::CopyrightPosition;

// Fills in the fields these tests need and leaves the others at their defaults. The identifier
// must be zero-terminated, as fromUtf16() is given no length.
BibleTranslation translation(
        const char16_t* id,
        QString name,
        std::optional<QString> copyright,
        bool needsAttribution)
{
    BibleTranslation t;
    t.id = TranslationID(QString::fromUtf16(id));
    t.name = std::move(name);
    t.language = u"en"_s;
    t.copyright = std::move(copyright);
    t.requiresAttribution = needsAttribution;
    return t;
}

TEST(CopyrightPolicy, CopiesTheScriptureAndSongsPreferences)
{
    AppSettings::ScriptureAndSongs settings;
    // The two switches get opposite values, so mixing them up in the copy would show. The spaces
    // around the number must survive, as trimming is left to the code that builds the line.
    settings.showsSongCopyright = false;
    settings.ccliLicenseNumber = u" 456 "_s;
    settings.showsTranslationCopyright = true;
    settings.copyrightPosition = Position::SeparateFinalSlide;

    const CopyrightPolicy policy = CopyrightPolicy::fromSettings(settings);
    EXPECT_EQ(policy, (CopyrightPolicy{false, u" 456 "_s, true, Position::SeparateFinalSlide}));

    const CopyrightPolicy defaults = CopyrightPolicy::fromSettings(AppSettings::ScriptureAndSongs{});
    EXPECT_EQ(defaults, (CopyrightPolicy{true, QString(), true, Position::FirstSlide}));
    // Default settings and a default policy must agree, so a default changed in one place has to
    // be changed in the other.
    EXPECT_EQ(defaults, CopyrightPolicy{});
}

TEST(CopyrightPolicy, EqualPoliciesHashAlikeAndThePositionCounts)
{
    const CopyrightPolicy a{true, u"1"_s, false, Position::LastSlide};
    EXPECT_EQ(qHash(a), qHash(CopyrightPolicy{true, u"1"_s, false, Position::LastSlide}));
    // Inequality is tested with != and not through the hashes, because unequal values may share a
    // hash.
    EXPECT_NE(a, (CopyrightPolicy{true, u"1"_s, false, Position::EverySlide}));
}

TEST(SongCredit, CopiesTheSongUntouched)
{
    const Song song(
            ModelID<Song>::generate(),
            u"  Amazing Grace "_s,
            {u"John Newton"_s, u" "_s},
            u"Public Domain\n"_s,
            std::nullopt,
            u"G"_s,
            90,
            u"3/4"_s,
            {},
            {},
            true,
            std::nullopt);
    EXPECT_EQ(
            SongCredit::fromSong(song),
            (SongCredit{
                    u"  Amazing Grace "_s,
                    {u"John Newton"_s, u" "_s},
                    u"Public Domain\n"_s,
                    std::nullopt}));
}

TEST(CopyrightCredits, NoticesOfTranslationsThatRequireAttribution)
{
    const struct
    {
        const char* name;
        QList<BibleTranslation> translations;
        QHash<TranslationID, QString> notices;
    } cases[] = {
            {"the copyright trimmed",
             {translation(u"ESV", u"English Standard Version"_s, u"  © Crossway\n"_s, true)},
             {{TranslationID(u"ESV"), u"© Crossway"_s}}},
            {"no copyright: the name, untrimmed",
             {translation(u"NET", u" NET Bible "_s, std::nullopt, true)},
             {{TranslationID(u"NET"), u" NET Bible "_s}}},
            {"a blank copyright: the name",
             {translation(u"NET", u"NET Bible"_s, u" \n\t"_s, true)},
             {{TranslationID(u"NET"), u"NET Bible"_s}}},
            {"no attribution required: no entry, whatever the copyright",
             {translation(u"KJV", u"King James Version"_s, u"Public domain"_s, false)},
             {}},
            {"a later translation with the same identifier wins",
             {translation(u"ESV", u"First"_s, u"first"_s, true),
              translation(u"ESV", u"Second"_s, u"second"_s, true)},
             {{TranslationID(u"ESV"), u"second"_s}}},
            {"a later one that needs none keeps the earlier notice",
             {translation(u"ESV", u"First"_s, u"first"_s, true),
              translation(u"ESV", u"Second"_s, u"second"_s, false)},
             {{TranslationID(u"ESV"), u"first"_s}}},
            {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CopyrightCredits::notices(c.translations), c.notices);
    }
}

TEST(CopyrightCredits, EqualCreditsHashAlikeWhateverTheirInsertionOrder)
{
    const ModelID<Song> a = ModelID<Song>::generate();
    const ModelID<Song> b = ModelID<Song>::generate();
    CopyrightCredits first;
    CopyrightCredits second;
    // One side is filled from 0 up to 39 and the other from 39 down to 0. With this many entries
    // the two may well iterate in different orders, so a hash that depended on that order would be
    // likely to differ.
    for (int i = 0; i < 40; ++i) {
        first.translationNotices.insert(TranslationID(QString::number(i)), u"notice"_s);
        second.translationNotices.insert(TranslationID(QString::number(39 - i)), u"notice"_s);
    }
    first.songs.insert(a, SongCredit{u"A"_s, {}, {}, {}});
    first.songs.insert(b, SongCredit{u"B"_s, {}, {}, {}});
    second.songs.insert(b, SongCredit{u"B"_s, {}, {}, {}});
    second.songs.insert(a, SongCredit{u"A"_s, {}, {}, {}});
    // Equal hashes are only required of equal values, so the comparison below means nothing unless
    // this holds.
    ASSERT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));

    const CopyrightDisplay display{CopyrightPolicy{}, first};
    EXPECT_EQ(display, (CopyrightDisplay{CopyrightPolicy{}, second}));
    EXPECT_EQ(qHash(display), qHash(CopyrightDisplay{CopyrightPolicy{}, second}));
    EXPECT_NE(display, (CopyrightDisplay{CopyrightPolicy{}, CopyrightCredits{}}));
}

} // namespace
} // namespace qm
