/*
 * Builds small song maps from compact specs and checks the stage's summary of them: which entry is
 * current, which comes next, which are skipped, and where the live slide stands as "n / total".
 * `mapOf` makes the map and remembers the slide identifiers it generated, so `slide` has to be
 * called after it and names slides of the latest map. `emphasisText` flattens the entries to one
 * string, which lets a whole map be compared at once. Emphasis is driven by the sections' flags,
 * the position by the live slide's identifier.
 */
#include "model/stage/StageSongMap.h"

#include "model/livestate/SongMap.h"
#include "model/livestate/SongMapSection.h"
#include "model/presentation/Slide.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// A section of the map written as "3", "3 skipped", "3 current": its slide count and the
// flags the stage reads. Slide identifiers are made per section in order, so the test
// can name "the first slide of the third section".
struct SectionSpec
{
    // One shown slide by default, so `{}` in a table stands for an ordinary section.
    qsizetype slides = 1;
    bool isSkipped = false;
    bool isCurrent = false;
};

class StageSongMapTest : public ::testing::Test
{
protected:
    SongMap mapOf(const QList<SectionSpec>& specs)
    {
        SongMap map;
        // The table tests call `mapOf` once per case on the same fixture. Without clearing,
        // `slide(2, 0)` could still name a section of an earlier case.
        m_slides.clear();
        for (qsizetype i = 0; i < specs.size(); ++i) {
            SongMapSection section;
            // The loop index is the one part of the key that varies, and it keeps the section
            // identifiers distinct.
            section.id = SongMapSection::ID::section(SongSectionKey{{}, {}, i});
            section.label = u"S%1"_s.arg(i);
            section.isSkipped = specs.at(i).isSkipped;
            section.isCurrent = specs.at(i).isCurrent;
            QList<ModelID<Slide>> ids;
            for (qsizetype j = 0; j < specs.at(i).slides; ++j) {
                ids.append(ModelID<Slide>::generate());
            }
            section.slideIDs = ids;
            // Appended in step with `map.sections`, so `slide(i, j)` is the identifier at
            // `map.sections[i].slideIDs[j]`.
            m_slides.append(ids);
            map.sections.append(section);
        }
        return map;
    }

    // The slide at `index` of section `section`, as made by the last `mapOf`.
    ModelID<Slide> slide(qsizetype section, qsizetype index) const { return m_slides.at(section).at(index); }

    // "S0 S1* S2> -S3": the label, "*" current, ">" next, "-" for skipped.
    static QString emphasisText(const StageSongMap& stage)
    {
        QStringList parts;
        for (const StageSongMap::Entry& entry : stage.entries) {
            // The dash goes before the label and the emphasis mark after it, so a section that is
            // both skipped and current reads "-S0*".
            QString text = entry.isSkipped ? u"-"_s + entry.label : entry.label;
            if (entry.emphasis == StageSongMap::Emphasis::Current) {
                text += u"*"_s;
            } else if (entry.emphasis == StageSongMap::Emphasis::Next) {
                text += u">"_s;
            }
            parts.append(text);
        }
        return parts.join(u' ');
    }

private:
    QList<QList<ModelID<Slide>>> m_slides;
};

TEST_F(StageSongMapTest, CurrentNextAndMuted)
{
    const struct
    {
        const char* name;
        QList<SectionSpec> sections;
        QString entries;
    } cases[] = {
            {"no sections", {}, u""_s},
            {"none current", {{}, {}, {1, true}}, u"S0 S1 -S2"_s},
            {"the next follows the current", {{}, {1, false, true}, {}, {}}, u"S0 S1* S2> S3"_s},
            {"the current is the last", {{}, {1, false, true}}, u"S0 S1*"_s},
            {"everything after the current is skipped",
             {{1, false, true}, {1, true}, {1, true}},
             u"S0* -S1 -S2"_s},
            {"skipped sections after the current are passed over",
             {{1, false, true}, {1, true}, {1, true}, {}},
             u"S0* -S1 -S2 S3>"_s},
            {"skipped sections before the current are never next",
             {{1, true}, {1, false, true}},
             u"-S0 S1*"_s},
            {"a skipped current is still current", {{1, true, true}, {}}, u"-S0* S1>"_s},
            {"of two current, the second right after the first is next",
             {{1, false, true}, {1, false, true}},
             u"S0* S1>"_s},
            {"of two current, the second further on is muted",
             {{1, false, true}, {}, {1, false, true}},
             u"S0* S1> S2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SongMap map = mapOf(c.sections);
        // The live slide is a fresh identifier found in no section, so the emphasis can only come
        // from the `isCurrent` and `isSkipped` flags.
        const StageSongMap stage = StageSongMap::of(map, ModelID<Slide>::generate());
        EXPECT_EQ(emphasisText(stage), c.entries);
        // Skipped sections keep their entry. The size is asserted first because the loop uses the
        // same index in both lists.
        ASSERT_EQ(stage.entries.size(), map.sections.size());
        for (qsizetype i = 0; i < stage.entries.size(); ++i) {
            EXPECT_EQ(stage.entries.at(i).id, map.sections.at(i).id);
        }
    }
}

TEST_F(StageSongMapTest, PositionCountsTheShownSectionsSlides)
{
    const struct
    {
        const char* name;
        QList<SectionSpec> sections;
        qsizetype liveSection; // -1: a slide of no section
        qsizetype liveSlide;
        std::optional<QString> position;
    } cases[] = {
            {"three sections of 2, 4 and 3 slides", {{2}, {4}, {3, false, true}}, 2, 0, u"7 / 9"_s},
            {"skipped sections count for nothing", {{2}, {4, true}, {3, false, true}}, 2, 0, u"3 / 5"_s},
            {"the first slide", {{2, false, true}, {1}}, 0, 0, u"1 / 3"_s},
            {"a slide of a skipped section", {{2}, {1, true, true}}, 1, 0, std::nullopt},
            {"a slide of no section", {{2, false, true}}, -1, 0, std::nullopt},
            {"no sections", {}, -1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SongMap map = mapOf(c.sections);
        // The sign is tested before `slide` is called, as -1 is no valid list index. For sections
        // of 2, 4 and 3 slides, `slide(2, 0)` is number 2 + 4 + 1 = 7 of 9; with the middle one
        // skipped it is 2 + 1 = 3 of 5.
        const ModelID<Slide> live =
                c.liveSection < 0 ? ModelID<Slide>::generate() : slide(c.liveSection, c.liveSlide);
        EXPECT_EQ(StageSongMap::of(map, live).position, c.position);
    }
}

TEST_F(StageSongMapTest, PositionCountsToTheFirstOccurrenceOfTheSlide)
{
    SongMap map = mapOf({{2}, {2, false, true}});
    const ModelID<Slide> shared = slide(1, 1);
    // The shared slide now stands second and fourth. The expected "2 / 4" takes the earlier place,
    // while the total still counts both occurrences.
    map.sections[0].slideIDs[1] = shared;
    EXPECT_EQ(StageSongMap::of(map, shared).position, u"2 / 4"_s);
}

TEST_F(StageSongMapTest, EntriesCopyTheSectionsIdentityAndLabel)
{
    SongMap map = mapOf({{1, false, true}, {}});
    const auto repeat = ModelID<SectionRepeat>::generate();
    // A repeat identifier instead of a section one shows that the entry takes over either kind.
    // The slide identifiers are untouched, so `slide` still fits this map.
    map.sections[1].id = SongMapSection::ID::repeat(repeat);
    map.sections[1].label = u"Chorus"_s;
    const StageSongMap stage = StageSongMap::of(map, slide(0, 0));
    ASSERT_EQ(stage.entries.size(), 2);
    // Section 1 directly follows the current one and is shown, hence `Next` and false.
    EXPECT_EQ(
            stage.entries.at(1),
            (StageSongMap::Entry{
                    SongMapSection::ID::repeat(repeat),
                    u"Chorus"_s,
                    StageSongMap::Emphasis::Next,
                    false}));
    EXPECT_EQ(stage, StageSongMap::of(map, slide(0, 0)));
    // Equal values must hash alike, or lookups in a `QSet` or `QHash` would miss them.
    EXPECT_EQ(qHash(stage), qHash(StageSongMap::of(map, slide(0, 0))));
    // The live slide moves from 1 / 2 to 2 / 2 within the same map, so the position has to take
    // part in the comparison.
    EXPECT_NE(stage, StageSongMap::of(map, slide(1, 0)));
}

} // namespace
} // namespace qm
