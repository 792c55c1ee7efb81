#include "model/credits/CopyrightDisplay.h"

#include "model/tests/credits/CreditsTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Position = AppSettings::CopyrightPosition;
using namespace qm::test;

const QString kSongLine = u"Song · Author"_s;
const QString kNotice = u"Scripture quotations from the KJV"_s;

// A display crediting one song (its line is kSongLine) and the KJV (kNotice); the
// church has no CCLI number.
CopyrightDisplay display(Position position, const ModelID<Song>& songID)
{
    CopyrightCredits credits;
    credits.songs.insert(songID, SongCredit{u"Song"_s, {u"Author"_s}, std::nullopt, std::nullopt});
    credits.translationNotices.insert(TranslationID(u"KJV"), kNotice);
    return CopyrightDisplay{CopyrightPolicy{true, QString(), true, position}, credits};
}

TEST(CopyrightDisplay, SongLineParts)
{
    // With authors "A", " " and "B" the blank one is dropped before joining, which gives "A, B"
    // and not "A, , B". The church number needs no other part beside it, so a blank credit still
    // gives "CCLI License #456".
    const struct
    {
        const char* name;
        SongCredit credit;
        QString church;
        std::optional<QString> line;
    } cases[] = {
            {"all five parts",
             {u"Song"_s, {u"A"_s, u"  B "_s}, u"C"_s, u"123"_s},
             u"456"_s,
             u"Song · A, B · C · CCLI Song #123 · CCLI License #456"_s},
            {"every part trimmed",
             {u" Song\n"_s, {u"\tA"_s}, u" C "_s, u" 123 "_s},
             u" 456\n"_s,
             u"Song · A · C · CCLI Song #123 · CCLI License #456"_s},
            {"blank authors leave out the authors part",
             {u"Song"_s, {u"  "_s, QString(), u"\n"_s}, u"C"_s, std::nullopt},
             QString(),
             u"Song · C"_s},
            {"blank authors between others are dropped",
             {u"Song"_s, {u"A"_s, u" "_s, u"B"_s}, std::nullopt, std::nullopt},
             QString(),
             u"Song · A, B"_s},
            {"authors are not de-duplicated",
             {u"Song"_s, {u"A"_s, u"A"_s}, std::nullopt, std::nullopt},
             QString(),
             u"Song · A, A"_s},
            {"a copyright of spaces and line breaks is left out",
             {u"Song"_s, {}, u" \n \r\n"_s, std::nullopt},
             QString(),
             u"Song"_s},
            {"a blank song number is left out", {u"Song"_s, {}, std::nullopt, u"  "_s}, QString(), u"Song"_s},
            {"the church's number on a song without a song number",
             {u"Song"_s, {u"A"_s}, std::nullopt, std::nullopt},
             u"456"_s,
             u"Song · A · CCLI License #456"_s},
            {"only the church's number",
             {QString(), {}, QString(), QString()},
             u"456"_s,
             u"CCLI License #456"_s},
            {"nothing at all", {QString(), {}, QString(), QString()}, QString(), std::nullopt},
            {"a blank church number adds nothing",
             {u" "_s, {u" "_s}, u" "_s, u" "_s},
             u" \t"_s,
             std::nullopt},
            {"case and length kept",
             {u"how GREAT thou art"_s, {}, std::nullopt, u"ABC-1"_s},
             QString(),
             u"how GREAT thou art · CCLI Song #ABC-1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CopyrightDisplay::songLine(c.credit, c.church), c.line);
    }
}

// A source has to give the same line whether it is asked for by identifier or through the content
// of a slide, and each switch silences its own kind only.
TEST(CopyrightDisplay, LinesForSongsTranslationsAndContent)
{
    const ModelID<Song> credited = ModelID<Song>::generate();
    const ModelID<Song> uncredited = ModelID<Song>::generate();
    CopyrightCredits credits;
    credits.songs.insert(credited, SongCredit{u"Song"_s, {}, std::nullopt, u"123"_s});
    credits.translationNotices.insert(TranslationID(u"ESV"), u"ESV notice"_s);

    const SlideContent songContent = songSlide(credited).content;
    const SlideContent scriptureContent = scriptureSlide(u"ESV", u"JHN").content;

    const struct
    {
        const char* name;
        bool showsSong;
        bool showsTranslation;
        std::optional<QString> song;
        std::optional<QString> translation;
    } cases[] = {
            {"both shown", true, true, u"Song · CCLI Song #123 · CCLI License #456"_s, u"ESV notice"_s},
            {"song copyright off", false, true, std::nullopt, u"ESV notice"_s},
            {"translation copyright off",
             true,
             false,
             u"Song · CCLI Song #123 · CCLI License #456"_s,
             std::nullopt},
            {"both off", false, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CopyrightDisplay d{
                CopyrightPolicy{c.showsSong, u"456"_s, c.showsTranslation, Position::EverySlide},
                credits};
        EXPECT_EQ(d.line(credited), c.song);
        EXPECT_EQ(d.line(songContent), c.song);
        // The church's number never goes with a translation notice.
        EXPECT_EQ(d.line(TranslationID(u"ESV")), c.translation);
        EXPECT_EQ(d.line(scriptureContent), c.translation);

        // The church number is set here, yet a song without a credit gets no line, not even the
        // bare licence part that a blank credit would get.
        EXPECT_EQ(d.line(uncredited), std::nullopt);
        // Translation identifiers are matched with regard to case, so "esv" does not find the
        // notice stored for "ESV".
        EXPECT_EQ(d.line(TranslationID(u"esv")), std::nullopt);
        EXPECT_EQ(d.line(scriptureSlide(u"KJV", u"JHN").content), std::nullopt);
        // Text, media and blank content name no song or translation, so there is nothing to look
        // up.
        EXPECT_EQ(d.line(textSlide().content), std::nullopt);
        EXPECT_EQ(d.line(mediaSlide().content), std::nullopt);
        EXPECT_EQ(d.line(blankSlide().content), std::nullopt);
    }
}

TEST(CopyrightDisplay, EmptyPresentationHasNoRunsAndNoLines)
{
    const Presentation empty = presentation({});
    EXPECT_TRUE(CopyrightDisplay::runs(empty).isEmpty());
    for (Position position :
         {Position::FirstSlide, Position::LastSlide, Position::EverySlide, Position::SeparateFinalSlide}) {
        const CopyrightDisplay d = display(position, ModelID<Song>::generate());
        // The identifier belongs to no slide, which must give an absent line and not an error.
        EXPECT_EQ(d.line(ModelID<Slide>::generate(), empty, {}), std::nullopt);
        EXPECT_TRUE(d.creditSlides(empty).isEmpty());
    }
}

// With a first or last position the line moves inwards past skipped slides, whether they are
// skipped for the service or marked on the slide. If slide 1 is skipped for the service and slide
// 0 is marked, slide 2 carries the line. If all are skipped, no slide does. The every-slide
// position ignores skips altogether.
TEST(CopyrightDisplay, SlideLinesOfOneSongGroup)
{
    const ModelID<Song> songID = ModelID<Song>::generate();
    QList<Slide> s{songSlide(songID), songSlide(songID), songSlide(songID), songSlide(songID)};

    const struct
    {
        const char* name;
        Position position;
        QList<int> skipped;          // for this service
        QList<int> skippedInPresent; // marked on the slide
        QList<int> carriers;
    } cases[] = {
            {"every slide", Position::EverySlide, {}, {}, {0, 1, 2, 3}},
            {"every slide, also skipped ones", Position::EverySlide, {0}, {1}, {0, 1, 2, 3}},
            {"first slide", Position::FirstSlide, {}, {}, {0}},
            {"first slide, the first skipped", Position::FirstSlide, {0}, {}, {1}},
            {"first slide, the first skipped in present", Position::FirstSlide, {}, {0}, {1}},
            {"first slide, the first two skipped either way", Position::FirstSlide, {1}, {0}, {2}},
            {"last slide", Position::LastSlide, {}, {}, {3}},
            {"last slide, the last skipped", Position::LastSlide, {3}, {}, {2}},
            {"last slide, the last skipped in present", Position::LastSlide, {}, {3}, {2}},
            {"first slide, all skipped", Position::FirstSlide, {0, 1, 2, 3}, {}, {}},
            {"separate final slide", Position::SeparateFinalSlide, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so that marks set for one do not leak into the next.
        QList<Slide> slides = s;
        for (int i : c.skippedInPresent) {
            slides[i].isSkippedInPresent = true;
        }
        QSet<ModelID<Slide>> skipped;
        for (int i : c.skipped) {
            skipped.insert(slides[i].id);
        }
        // Built after the marks are set, so that the presentation holds the marked slides.
        const Presentation p = presentation({node(songGroup(songID, slides))});
        const CopyrightDisplay d = display(c.position, songID);
        // Asks for each slide, not just the expected carriers, so a line on a wrong slide fails as
        // well.
        for (int i = 0; i < slides.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(
                    d.line(slides[i].id, p, skipped),
                    c.carriers.contains(i) ? std::optional(kSongLine) : std::nullopt);
        }
    }
}

// Which slides of a presentation carry a line, as indexes into its slides in order.
QList<int> carriers(
        const CopyrightDisplay& d,
        const Presentation& p,
        const QSet<ModelID<Slide>>& skipped = {})
{
    QList<int> result;
    // One count runs through all nodes, so slides in groups and loose slides share a numbering: a
    // loose slide followed by a group of two gives 0, 1 and 2.
    int index = 0;
    for (const SlideNode& n : p.nodes) {
        for (const Slide& slide : n.slides()) {
            if (d.line(slide.id, p, skipped)) {
                result.append(index);
            }
            // Slides without a line are counted too, otherwise the indexes would not match the
            // positions in the presentation.
            ++index;
        }
    }
    return result;
}

// Run borders are read from the outside: the first-slide position marks where each run's lines
// begin and the last-slide position where they end. {0} with {3} means one run over four slides,
// while {0, 2} with {0, 2} means two runs of one line each.
TEST(CopyrightDisplay, RunsFollowSourcesAcrossTheSlideTree)
{
    const ModelID<Song> a = ModelID<Song>::generate();
    const ModelID<Song> b = ModelID<Song>::generate();

    // A slide without a source joins a run only inside the group of that run's song or passage;
    // loose, in a user group or in another song's group it ends the run. Song runs continue across
    // neighbouring groups of one song, but two scripture groups stay apart even for the same book.
    // Loose verses split on translation and book, grouped ones do not split on book. A joined text
    // slide never carries the line, so the last carrier can come before the end of the run.
    const struct
    {
        const char* name;
        QList<SlideNode> nodes;
        QList<int> firstCarriers;
        QList<int> lastCarriers;
    } cases[] = {
            {"a top-level text slide splits runs of one song",
             {node(songSlide(a)), node(textSlide()), node(songSlide(a))},
             {0, 2},
             {0, 2}},
            {"top-level media and blank slides split runs too",
             {node(songSlide(a)),
              node(mediaSlide()),
              node(songSlide(a)),
              node(blankSlide()),
              node(songSlide(a))},
             {0, 2, 4},
             {0, 2, 4}},
            {"a text slide ending a song group joins the run but carries nothing",
             {node(songGroup(a, {songSlide(a), songSlide(a), textSlide()}))},
             {0},
             {1}},
            {"a media slide inside a song group joins the run",
             {node(songGroup(a, {songSlide(a), mediaSlide(), songSlide(a)}))},
             {0},
             {2}},
            {"a text slide opening a song group belongs to no run",
             {node(songGroup(a, {textSlide(), songSlide(a), songSlide(a)}))},
             {1},
             {2}},
            {"two consecutive groups of one song form one run",
             {node(songGroup(a, {songSlide(a), songSlide(a)})),
              node(songGroup(a, {songSlide(a), songSlide(a)}))},
             {0},
             {3}},
            {"groups of two songs form two runs",
             {node(songGroup(a, {songSlide(a)})), node(songGroup(b, {songSlide(b)}))},
             {0, 1},
             {0, 1}},
            {"a text slide in a group of another song ends the run",
             {node(songGroup(a, {songSlide(a)})), node(songGroup(b, {textSlide(), songSlide(a)}))},
             {0, 2},
             {0, 2}},
            {"another song inside a song group",
             {node(songGroup(a, {songSlide(a), songSlide(b), songSlide(a)}))},
             {0, 1, 2},
             {0, 1, 2}},
            {"a user group credits song by song, its text slides splitting",
             {node(userGroup({songSlide(a), songSlide(a), textSlide(), songSlide(a)}))},
             {0, 3},
             {1, 3}},
            {"top-level scripture of one translation and book",
             {node(scriptureSlide(u"KJV", u"GEN", 1)),
              node(scriptureSlide(u"KJV", u"GEN", 2)),
              node(scriptureSlide(u"KJV", u"GEN", 3))},
             {0},
             {2}},
            {"a change of book starts a new run",
             {node(scriptureSlide(u"KJV", u"GEN")),
              node(scriptureSlide(u"KJV", u"EXO")),
              node(scriptureSlide(u"KJV", u"EXO"))},
             {0, 1},
             {0, 2}},
            {"a change of translation starts a new run",
             {node(scriptureSlide(u"KJV", u"GEN")),
              node(scriptureSlide(u"ESV", u"GEN")),
              node(scriptureSlide(u"KJV", u"GEN"))},
             {0, 1, 2},
             {0, 1, 2}},
            {"a scripture group is one run across books",
             {node(scriptureGroup(
                     {scriptureSlide(u"KJV", u"GEN"), scriptureSlide(u"KJV", u"EXO"), textSlide()}))},
             {0},
             {1}},
            {"scripture of two groups of one translation and book",
             {node(scriptureGroup({scriptureSlide(u"KJV", u"GEN")})),
              node(scriptureGroup({scriptureSlide(u"KJV", u"GEN")}))},
             {0, 1},
             {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Presentation p = presentation(c.nodes);
        CopyrightDisplay d = display(Position::FirstSlide, a);
        // Song b and the ESV get credits as well, because a run without a line would not show up
        // among the carriers and its borders would go untested.
        d.credits.songs.insert(b, SongCredit{u"B"_s, {}, std::nullopt, std::nullopt});
        d.credits.translationNotices.insert(TranslationID(u"ESV"), u"ESV"_s);
        EXPECT_EQ(carriers(d, p), c.firstCarriers);
        // Only the position changes, so both lists describe the same runs.
        d.policy.position = Position::LastSlide;
        EXPECT_EQ(carriers(d, p), c.lastCarriers);
    }
}

TEST(CopyrightDisplay, RunIdentifiersAndThemes)
{
    const ModelID<Song> a = ModelID<Song>::generate();
    const ModelID<Song> b = ModelID<Song>::generate();
    const ModelID<Theme> first = ModelID<Theme>::generate();
    const ModelID<Theme> second = ModelID<Theme>::generate();

    // The neighbouring groups of song a should merge into one run of four slides, including the
    // closing text slide, although their themes differ. With the two PSA slides as one run and
    // three runs in the mixed group, that makes five.
    const SlideGroup g1 = songGroup(a, {songSlide(a), songSlide(a)}, first);
    const SlideGroup g2 = songGroup(a, {songSlide(a), textSlide()}, second);
    const Slide loose1 = scriptureSlide(u"KJV", u"PSA");
    const Slide loose2 = scriptureSlide(u"KJV", u"PSA", 2);
    const SlideGroup mixed = songGroup(b, {songSlide(b), songSlide(a), songSlide(b)});

    // runs() is called without a display, so the division depends on the presentation alone and
    // not on credits or policy.
    const QList<CopyrightDisplay::Run> runs = CopyrightDisplay::runs(
            presentation({node(g1), node(g2), node(loose1), node(loose2), node(mixed)}));
    // The checks below index up to runs[4], so a wrong count has to stop the test here.
    ASSERT_EQ(runs.size(), 5);

    EXPECT_EQ(runs[0].id, g1.id.rawValue());
    EXPECT_EQ(test::idsOf(runs[0].slides), test::idsOf(g1.slides + g2.slides));
    EXPECT_EQ(runs[0].themeID, second); // of the group of the slide added last

    EXPECT_EQ(runs[1].id, loose1.id.rawValue());
    EXPECT_EQ(test::idsOf(runs[1].slides), (QList{loose1.id, loose2.id}));
    // Loose slides have no group to take a theme from.
    EXPECT_EQ(runs[1].themeID, std::nullopt);

    // A group holding three runs names the first; the later two take their first slide's.
    EXPECT_EQ(runs[2].id, mixed.id.rawValue());
    // The group's identifier is already taken by its first run. Using it again would give several
    // credit slides the same inverted identifier.
    EXPECT_EQ(runs[3].id, mixed.slides[1].id.rawValue());
    EXPECT_EQ(runs[4].id, mixed.slides[2].id.rawValue());
}

// Covers the ways for a slide to have no line: it has no source, its song has no credit, its
// translation has no notice, or it is not in the presentation.
TEST(CopyrightDisplay, NoLineForSlidesOutsideCreditedRuns)
{
    const ModelID<Song> songID = ModelID<Song>::generate();
    const Slide text = textSlide();
    const Slide uncreditedSong = songSlide(ModelID<Song>::generate());
    const Slide noNotice = scriptureSlide(u"XYZ", u"GEN");
    const Presentation p = presentation({node(text), node(uncreditedSong), node(noNotice)});
    // The separate final slide is left out, because there no slide carries a line whatever its
    // source, so it would prove nothing here.
    for (Position position : {Position::FirstSlide, Position::LastSlide, Position::EverySlide}) {
        const CopyrightDisplay d = display(position, songID);
        for (const ModelID<Slide>& id :
             {text.id, uncreditedSong.id, noNotice.id, ModelID<Slide>::generate()}) {
            EXPECT_EQ(d.line(id, p, {}), std::nullopt);
        }
    }
}

} // namespace
} // namespace qm
