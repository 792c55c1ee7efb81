#include "model/credits/CopyrightCreditSlide.h"

#include "model/credits/CopyrightDisplay.h"
#include "model/tests/credits/CreditsTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Position = AppSettings::CopyrightPosition;
using namespace qm::test;

const QString kNotice = u"KJV notice"_s;

// Builds a display whose lines are easy to predict: a song has only a title and the church number
// is empty, so its line is just "Song 1" or "Song 2". With an empty list the KJV notice is the
// sole credit left.
CopyrightDisplay separate(const QList<ModelID<Song>>& songs)
{
    CopyrightCredits credits;
    for (const ModelID<Song>& id : songs) {
        // The size is read before the new entry goes in, so the first song gets number 1 and the
        // second number 2.
        credits.songs.insert(
                id,
                SongCredit{u"Song %1"_s.arg(credits.songs.size() + 1), {}, std::nullopt, std::nullopt});
    }
    credits.translationNotices.insert(TranslationID(u"KJV"), kNotice);
    return CopyrightDisplay{CopyrightPolicy{true, QString(), true, Position::SeparateFinalSlide}, credits};
}

// Works backwards from a credit slide to its run: inverting all bits twice gives the starting
// value, so the same function serves for both directions.
QUuid inverted(const QUuid& uuid)
{
    return copyrightSlideID(uuid).rawValue();
}

// The show as the live run order lays it out: every credit slide right after the slide
// it follows.
QList<ModelID<Slide>> placed(const Presentation& p, const QList<CopyrightCreditSlide>& credits)
{
    QList<ModelID<Slide>> order;
    for (const SlideNode& n : p.nodes) {
        for (const Slide& slide : n.slides()) {
            order.append(slide.id);
            // Searches all credits for each slide, so the result does not depend on the order of
            // the credits, and a credit whose followed slide is not in the presentation is left
            // out. Tests compare the size of the result to notice such a loss.
            for (const CopyrightCreditSlide& credit : credits) {
                if (credit.followsSlideID == slide.id) {
                    order.append(credit.slide.id);
                }
            }
        }
    }
    return order;
}

TEST(CopyrightCreditSlide, IdentifierInvertsEveryBit)
{
    // The third case has a different value in each byte. 0x00 becomes 0xff and 0x11 becomes 0xee
    // in the same places, so a version that also reversed or swapped bytes would not match.
    const struct
    {
        const char* name;
        QUuid uuid;
        QUuid expected;
    } cases[] = {
            {"nil", QUuid(), QUuid(u"ffffffff-ffff-ffff-ffff-ffffffffffff")},
            {"all ones", QUuid(u"ffffffff-ffff-ffff-ffff-ffffffffffff"), QUuid()},
            {"bytes keep their order",
             QUuid(u"00112233-4455-6677-8899-aabbccddeeff"),
             QUuid(u"ffeeddcc-bbaa-9988-7766-554433221100")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(copyrightSlideID(c.uuid).rawValue(), c.expected);
        // A second inversion must lead back to the start; inverted() relies on this in the tests
        // below.
        EXPECT_EQ(copyrightSlideID(copyrightSlideID(c.uuid).rawValue()).rawValue(), c.uuid);
    }
    const QUuid random = QUuid::createUuid();
    const QByteArray before = random.toRfc4122();
    const QByteArray after = inverted(random).toRfc4122();
    // Stops here on a wrong size, because the loop would otherwise index past the end of the
    // array.
    ASSERT_EQ(after.size(), 16);
    for (int i = 0; i < 16; ++i) {
        // The bytes may be signed chars that widen to int before the XOR: 0x12 and 0xed become 18
        // and -19, which give -1. The cast cuts that back to 0xff, so the comparison works
        // whatever the sign of char.
        EXPECT_EQ(quint8(before[i] ^ after[i]), 0xff) << "byte " << i;
    }
}

TEST(CopyrightCreditSlide, OnlyTheSeparateFinalSlidePositionMakesCreditSlides)
{
    const ModelID<Song> songID = ModelID<Song>::generate();
    const Presentation p = presentation({node(songGroup(songID, {songSlide(songID)}))});
    // One display serves for all four positions, so the position is the only thing that differs
    // between no credit slide and one.
    CopyrightDisplay d = separate({songID});
    for (Position position : {Position::FirstSlide, Position::LastSlide, Position::EverySlide}) {
        d.policy.position = position;
        EXPECT_TRUE(d.creditSlides(p).isEmpty());
    }
    d.policy.position = Position::SeparateFinalSlide;
    EXPECT_EQ(d.creditSlides(p).size(), 1);
    // Credits on their own slides leave every slide without a line.
    EXPECT_EQ(d.line(std::get<SlideGroup>(p.nodes[0].value).slides[0].id, p, {}), std::nullopt);
}

TEST(CopyrightCreditSlide, CreditSlideOfASongGroup)
{
    const ModelID<Song> songID = ModelID<Song>::generate();
    const ModelID<Theme> theme = ModelID<Theme>::generate();
    // The text slide at the end has no song of its own. It is there to show that a group's closing
    // slide still counts as part of the run, both as a source and as the slide the credit follows.
    QList<Slide> slides{songSlide(songID), songSlide(songID), songSlide(songID), textSlide()};
    // Skips play no part: the live show applies them through the source slides.
    for (Slide& slide : slides) {
        slide.isSkippedInPresent = true;
    }
    const SlideGroup g = songGroup(songID, slides, theme);
    const Presentation p = presentation({node(g)});
    const CopyrightDisplay d = separate({songID});

    const QList<CopyrightCreditSlide> credits = d.creditSlides(p);
    ASSERT_EQ(credits.size(), 1);
    const CopyrightCreditSlide& credit = credits[0];

    // The whole expected slide is built by hand and compared in one go, so a field that
    // creditSlides() fills in unexpectedly also fails the test. The skip marks on the sources must
    // not be carried over either, and the body is the bare title because the credit has no other
    // part.
    Slide expected;
    expected.id = copyrightSlideID(g.id.rawValue());
    expected.content = SlideContent::text(TextContent{QString(), u"Song 1"_s, QString(), std::nullopt});
    expected.layout = SlideLayout::themeDefault();
    EXPECT_EQ(credit.slide, expected);
    EXPECT_TRUE(credit.slide.layers.isEmpty());
    EXPECT_TRUE(credit.slide.overrides.isEmpty());
    EXPECT_FALSE(credit.slide.isSkippedInPresent);
    EXPECT_EQ(inverted(credit.slide.id.rawValue()), g.id.rawValue());

    EXPECT_EQ(credit.followsSlideID, slides[3].id); // the text slide ending the group
    EXPECT_EQ(credit.sourceSlideIDs, idsOf(slides));
    EXPECT_EQ(credit.groupThemeID, theme);

    EXPECT_EQ(d.creditSlides(p), credits); // the same on every call, identifiers included
    EXPECT_EQ(qHash(d.creditSlides(p)[0]), qHash(credit));
}

// Eight nodes form six runs but only four credits: the two song groups merge, the two GEN slides
// merge, and the runs of the uncredited song and of the lone XYZ slide have no line.
TEST(CopyrightCreditSlide, CreditSlidesOfRuns)
{
    const ModelID<Song> a = ModelID<Song>::generate();
    const ModelID<Song> uncredited = ModelID<Song>::generate();
    const ModelID<Theme> firstTheme = ModelID<Theme>::generate();
    const ModelID<Theme> secondTheme = ModelID<Theme>::generate();

    const SlideGroup g1 = songGroup(a, {textSlide(), songSlide(a), songSlide(a)}, firstTheme);
    const SlideGroup g2 = songGroup(a, {songSlide(a)}, secondTheme);
    const Slide gen1 = scriptureSlide(u"KJV", u"GEN", 1);
    const Slide gen2 = scriptureSlide(u"KJV", u"GEN", 2);
    const Slide exo = scriptureSlide(u"KJV", u"EXO");
    // XYZ has no notice, so the run's text has to come from its second slide, while its identifier
    // and its sources still take in the first.
    const SlideGroup passage = scriptureGroup(
            {scriptureSlide(u"XYZ", u"MAT"), scriptureSlide(u"KJV", u"MRK"), scriptureSlide(u"KJV", u"LUK")});
    const SlideGroup noCredit = songGroup(uncredited, {songSlide(uncredited)});
    const Slide noNotice = scriptureSlide(u"XYZ", u"JHN");

    const Presentation p = presentation(
            {node(g1),
             node(g2),
             node(gen1),
             node(gen2),
             node(exo),
             node(passage),
             node(noCredit),
             node(noNotice)});
    const QList<CopyrightCreditSlide> credits = separate({a}).creditSlides(p);

    const struct
    {
        QUuid runID;
        QString body;
        ModelID<Slide> follows;
        QList<ModelID<Slide>> sources;
        std::optional<ModelID<Theme>> theme;
    } expected[] = {
            // Two groups of one song: one credit, named by the first, themed by the second.
            // The text slide opening the first group belongs to no run.
            {g1.id.rawValue(),
             u"Song 1"_s,
             g2.slides[0].id,
             idsOf(g1.slides.mid(1) + g2.slides),
             secondTheme},
            // Top-level verses of one book: named by the first slide.
            {gen1.id.rawValue(), kNotice, gen2.id, {gen1.id, gen2.id}, std::nullopt},
            {exo.id.rawValue(), kNotice, exo.id, {exo.id}, std::nullopt},
            // A scripture group across books; the first slide with a line gives the text.
            {passage.id.rawValue(), kNotice, passage.slides[2].id, idsOf(passage.slides), std::nullopt},
    };
    // A wrong count ends the test, since the loop below indexes both lists by the same i.
    ASSERT_EQ(credits.size(), std::size(expected));
    for (qsizetype i = 0; i < credits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inverted(credits[i].slide.id.rawValue()), expected[i].runID);
        EXPECT_EQ(credits[i].slide.content.as<TextContent>()->body, expected[i].body);
        EXPECT_EQ(credits[i].followsSlideID, expected[i].follows);
        EXPECT_EQ(credits[i].sourceSlideIDs, expected[i].sources);
        EXPECT_EQ(credits[i].groupThemeID, expected[i].theme);
    }
}

// One song run and one scripture run, so the expected count is the number of runs that still have
// a line. Each switch silences its own kind, and a missing song credit takes away the song's slide
// without touching the scripture's.
TEST(CopyrightCreditSlide, RunsWithoutALineGetNoCreditSlide)
{
    const ModelID<Song> songID = ModelID<Song>::generate();
    const Presentation p = presentation({
            node(songGroup(songID, {songSlide(songID)})),
            node(scriptureSlide(u"KJV", u"GEN")),
    });
    const struct
    {
        const char* name;
        bool showsSong;
        bool showsTranslation;
        bool credited;
        qsizetype count;
    } cases[] = {
            {"both credited", true, true, true, 2},
            {"song copyright off", false, true, true, 1},
            {"translation copyright off", true, false, true, 1},
            {"no credit for the song", true, true, false, 1},
            {"nothing shown", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty branch has to spell out its element type, because an empty QList{} gives the
        // compiler nothing to deduce it from.
        CopyrightDisplay d = separate(c.credited ? QList{songID} : QList<ModelID<Song>>{});
        d.policy.showsSongCopyright = c.showsSong;
        d.policy.showsTranslationCopyright = c.showsTranslation;
        EXPECT_EQ(d.creditSlides(p).size(), c.count);
    }
}

TEST(CopyrightCreditSlide, EveryRunOfAGroupGetsItsOwnStableIdentifier)
{
    const ModelID<Song> a = ModelID<Song>::generate();
    const ModelID<Song> b = ModelID<Song>::generate();
    // Song A interrupted by a slide of song B: three runs in one group. A scripture
    // group with a song slide among its verses: two passage runs around the song run.
    const SlideGroup songs = songGroup(a, {songSlide(a), songSlide(a), songSlide(b), songSlide(a)});
    const SlideGroup verses = scriptureGroup(
            {scriptureSlide(u"KJV", u"ROM", 1), songSlide(b), scriptureSlide(u"KJV", u"ROM", 2)});
    const Presentation p = presentation({node(songs), node(verses)});
    const CopyrightDisplay d = separate({a, b});

    const QList<CopyrightCreditSlide> credits = d.creditSlides(p);
    ASSERT_EQ(credits.size(), 6);
    const QList<QUuid> runIDs{
            songs.id.rawValue(),           // the group's first run keeps the group's identifier
            songs.slides[2].id.rawValue(), // later runs are named by their first slide
            songs.slides[3].id.rawValue(),
            verses.id.rawValue(),
            verses.slides[1].id.rawValue(),
            verses.slides[2].id.rawValue(),
    };
    for (qsizetype i = 0; i < credits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inverted(credits[i].slide.id.rawValue()), runIDs[i]);
    }
    // The middle run holds just the one slide of song B, so its credit must not claim the
    // neighbouring slides of song A.
    EXPECT_EQ(credits[1].sourceSlideIDs, (QList{songs.slides[2].id}));
    EXPECT_EQ(credits[2].followsSlideID, songs.slides[3].id);

    // Recomputing, also after an unrelated change, gives the same identifiers.
    Presentation changed = p;
    // A loose text slide belongs to no run, so it moves everything along by one without adding a
    // credit. Equal results then show that identifiers do not depend on a slide's place in the
    // presentation.
    changed.nodes.prepend(node(textSlide()));
    EXPECT_EQ(d.creditSlides(p), credits);
    EXPECT_EQ(d.creditSlides(changed), credits);

    // Placed in the show, no identifier repeats, so stepping through never loops back.
    const QList<ModelID<Slide>> order = placed(p, credits);
    // Four song slides and three verses make 7, plus one credit slide for each of the six runs.
    EXPECT_EQ(order.size(), 7 + 6);
    // A set drops duplicates, so equal sizes mean that no identifier occurs twice among slides and
    // credits together.
    EXPECT_EQ(QSet<ModelID<Slide>>(order.cbegin(), order.cend()).size(), order.size());
    const QList<ModelID<Slide>> expected{
            songs.slides[0].id,
            songs.slides[1].id,
            credits[0].slide.id,
            songs.slides[2].id,
            credits[1].slide.id,
            songs.slides[3].id,
            credits[2].slide.id,
            verses.slides[0].id,
            credits[3].slide.id,
            verses.slides[1].id,
            credits[4].slide.id,
            verses.slides[2].id,
            credits[5].slide.id,
    };
    EXPECT_EQ(order, expected);
}

TEST(CopyrightCreditSlide, IdentifiersStayUniqueInADocumentThatRepeatsIdentifiers)
{
    const ModelID<Song> a = ModelID<Song>::generate();
    // The group's run is named by the group, and the loose slide below by the same value, so plain
    // inversion would give two credit slides one identifier.
    const SlideGroup g = songGroup(a, {songSlide(a)});
    // A loose slide carrying the group's identifier (a file can hold this), and one
    // carrying the inverse of another slide's.
    Slide sameAsGroup = songSlide(a);
    sameAsGroup.id = ModelID<Slide>(g.id.rawValue());
    Slide inverse = scriptureSlide(u"KJV", u"GEN");
    Slide holder = scriptureSlide(u"KJV", u"EXO");
    // This slide already holds the identifier that inversion gives the credit of holder, and its
    // own credit would invert back to holder's identifier. Both credits thus need some other
    // value.
    inverse.id = copyrightSlideID(holder.id.rawValue());

    // The text slides keep the loose song slide from merging with the group and set it apart from
    // the verses. With EXO and GEN being different books, there are four runs and so four credits.
    const Presentation p = presentation(
            {node(g), node(textSlide()), node(sameAsGroup), node(textSlide()), node(holder), node(inverse)});
    const QList<CopyrightCreditSlide> credits = separate({a}).creditSlides(p);
    ASSERT_EQ(credits.size(), 4);

    QSet<ModelID<Slide>> seen;
    for (const SlideNode& n : p.nodes) {
        for (const Slide& slide : n.slides()) {
            seen.insert(slide.id);
        }
    }
    // Taken before the credits are added, so the sum below fails both when two credits share an
    // identifier and when a credit repeats a slide's.
    const qsizetype slideIDs = seen.size();
    for (const CopyrightCreditSlide& credit : credits) {
        seen.insert(credit.slide.id);
    }
    EXPECT_EQ(seen.size(), slideIDs + credits.size());
    // A newly built display must settle the clashes in the same way, so the identifiers have to
    // follow from the presentation and cannot be random.
    EXPECT_EQ(credits, separate({a}).creditSlides(p));
}

} // namespace
} // namespace qm
