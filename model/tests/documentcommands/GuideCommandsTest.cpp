/*
 * Checks the commands that add, move, position, remove and copy slide guides. GuideFixture holds a
 * slide with two guides, a grouped slide without any and a slide with one, which covers top-level
 * and grouped targets. The tests apply a command to a copy of that document, then replace the
 * guides in the original slide with the expected list and compare whole slides, so a stray change
 * to another field shows up. Further tables fix the order of refusals: position first, then slide,
 * then guide.
 */
#include "model/documentcommands/AddGuide.h"
#include "model/documentcommands/CopyGuidesToAllSlides.h"
#include "model/documentcommands/MoveGuide.h"
#include "model/documentcommands/RemoveGuide.h"
#include "model/documentcommands/SetGuidePosition.h"
#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;
using Axis = SlideGuide::Axis;

// Not finite, so no guide may be placed there; the refusal test passes these two values to adding,
// moving and setting.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

SlideGuide guide(Axis axis, double position)
{
    return SlideGuide{ModelID<SlideGuide>::generate(), axis, position};
}

struct GuideFixture
{
    // Generated once per fixture, so a test can refer to a guide by f.across.id while the document
    // holds a copy with the same identifier.
    SlideGuide across = guide(Axis::Horizontal, 540);
    SlideGuide down = guide(Axis::Vertical, 960);
    Slide source = textSlide(u"Source"_s);
    Slide grouped = textSlide(u"Grouped"_s);
    Slide other = textSlide(u"Other"_s);
    Presentation document;

    GuideFixture()
    {
        source.guides = {across, down};
        other.guides = {guide(Axis::Vertical, 100)};
        // No layout is run, since guides are stored on the slide itself and these tests need no
        // generated layers.
        document = presentation({node(source), node(group({grouped})), node(other)});
    }
};

TEST(GuideCommands, ChangeTheGuidesOfOneSlide)
{
    const GuideFixture f;
    const SlideGuide added = guide(Axis::Vertical, -50);
    // Same identifier as a guide on the source slide but another position. Adding it to the
    // grouped slide must succeed, because guide identifiers have to be unique within one slide and
    // not across the presentation.
    SlideGuide sameIDElsewhere = f.across;
    sameIDElsewhere.position = 5000;

    // Positions outside the canvas and fractions are accepted as given: -50, 5000 and -0.5 are
    // stored without clamping or rounding. A new guide goes to the end of the list, and a moved
    // one keeps its place, axis and identifier. Moving a guide from 960 to 960 still succeeds and
    // lists the slide as changed.
    const struct
    {
        const char* name;
        std::shared_ptr<const PresentationCommand> command;
        QString title;
        ModelID<Slide> slide;
        QList<SlideGuide> guides;
    } cases[] = {
            {"add below the canvas",
             make<AddGuide>(added, f.source.id),
             u"Add Guide"_s,
             f.source.id,
             {f.across, f.down, added}},
            {"add an identifier another slide uses",
             make<AddGuide>(sameIDElsewhere, f.grouped.id),
             u"Add Guide"_s,
             f.grouped.id,
             {sameIDElsewhere}},
            {"move",
             make<MoveGuide>(f.down.id, f.source.id, 5000.0),
             u"Move Guide"_s,
             f.source.id,
             {f.across, SlideGuide{f.down.id, Axis::Vertical, 5000}}},
            {"move to where it is",
             make<MoveGuide>(f.down.id, f.source.id, 960.0),
             u"Move Guide"_s,
             f.source.id,
             {f.across, f.down}},
            {"set position",
             make<SetGuidePosition>(f.across.id, f.source.id, -0.5),
             u"Set Guide Position"_s,
             f.source.id,
             {SlideGuide{f.across.id, Axis::Horizontal, -0.5}, f.down}},
            {"remove", make<RemoveGuide>(f.across.id, f.source.id), u"Remove Guide"_s, f.source.id, {f.down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.command->name(), c.title);
        const Applied outcome = applied(*c.command, f.document);
        ASSERT_TRUE(outcome.result.has_value());
        // Guides are slide content, so one slide is listed and the structure is not marked.
        EXPECT_EQ(*outcome.result, change({c.slide}));
        Slide expected = slideIn(f.document, c.slide);
        expected.guides = c.guides;
        EXPECT_EQ(slideIn(outcome.after, c.slide), expected);
    }
}

// Starts from a slide with a single guide, so the list becomes empty, which is a valid state.
TEST(GuideCommands, RemovingTheOnlyGuideTwiceFails)
{
    const GuideFixture f;
    const ModelID<SlideGuide> only = f.other.guides.first().id;
    const RemoveGuide command(only, f.other.id);
    const Applied once = applied(command, f.document);
    ASSERT_TRUE(once.result.has_value());
    EXPECT_TRUE(slideIn(once.after, f.other.id).guides.isEmpty());
    // Starts from the outcome of the first removal, so the guide is gone while the slide still
    // exists, and the error names both.
    expectFailures(
            once.after,
            {{"again",
              make<RemoveGuide>(only, f.other.id),
              PresentationEditError::guideNotFound(only, f.other.id)}});
}

TEST(GuideCommands, RefuseInOrder)
{
    const GuideFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    const ModelID<SlideGuide> absent = ModelID<SlideGuide>::generate();
    SlideGuide notANumber = guide(Axis::Horizontal, kNaN);
    SlideGuide infinite = guide(Axis::Vertical, -kInfinity);
    // Several entries carry more than one fault to fix the order of checks. Moving an absent guide
    // on a missing slide to infinity reports the position, and a finite position on a missing
    // slide reports the slide. A guide that exists on the source is still not found on the grouped
    // slide, because the lookup stays within the named slide.
    expectFailures(
            f.document,
            {
                    {"add not-a-number, before the slide",
                     make<AddGuide>(notANumber, missing),
                     PresentationEditError::invalidGuidePosition()},
                    {"add minus infinity",
                     make<AddGuide>(infinite, f.source.id),
                     PresentationEditError::invalidGuidePosition()},
                    {"move to infinity, before the slide",
                     make<MoveGuide>(absent, missing, kInfinity),
                     PresentationEditError::invalidGuidePosition()},
                    {"set not-a-number, before the slide",
                     make<SetGuidePosition>(absent, missing, kNaN),
                     PresentationEditError::invalidGuidePosition()},
                    {"add to a missing slide",
                     make<AddGuide>(guide(Axis::Vertical, 1), missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"add an identifier the slide has",
                     make<AddGuide>(f.across, f.source.id),
                     PresentationEditError::duplicateID()},
                    {"move on a missing slide",
                     make<MoveGuide>(f.across.id, missing, 1.0),
                     PresentationEditError::slideNotFound(missing)},
                    {"move a guide of another slide",
                     make<MoveGuide>(f.across.id, f.grouped.id, 1.0),
                     PresentationEditError::guideNotFound(f.across.id, f.grouped.id)},
                    {"set a missing guide",
                     make<SetGuidePosition>(absent, f.source.id, 1.0),
                     PresentationEditError::guideNotFound(absent, f.source.id)},
                    {"remove on a missing slide",
                     make<RemoveGuide>(f.across.id, missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"remove a missing guide",
                     make<RemoveGuide>(absent, f.source.id),
                     PresentationEditError::guideNotFound(absent, f.source.id)},
            });
}

TEST(CopyGuidesToAllSlides, ReplacesEveryOtherSlidesGuidesWithFreshCopies)
{
    const GuideFixture f;
    const CopyGuidesToAllSlides command(f.source.id);
    EXPECT_EQ(command.name(), u"Copy Guides to All Slides"_s);
    const Applied outcome = applied(command, f.document);
    ASSERT_TRUE(outcome.result.has_value());
    // The source is left out of the change, since its guides do not change.
    EXPECT_EQ(*outcome.result, change({f.grouped.id, f.other.id}));

    EXPECT_EQ(slideIn(outcome.after, f.source.id), f.source);
    // Starts with the source's two identifiers, so a copy that reused one of them is caught as
    // well as a repeat between the two target slides.
    QSet<ModelID<SlideGuide>> seen{f.across.id, f.down.id};
    for (const ModelID<Slide>& id : {f.grouped.id, f.other.id}) {
        const Slide copy = slideIn(outcome.after, id);
        // Fatal, because the loop indexes both guides. Two is also the proof of replacing: the
        // last slide had one guide of its own, and appending would have given three.
        ASSERT_EQ(copy.guides.size(), 2);
        for (qsizetype i = 0; i < 2; ++i) {
            EXPECT_EQ(copy.guides[i].axis, f.source.guides[i].axis);
            EXPECT_EQ(copy.guides[i].position, f.source.guides[i].position);
            EXPECT_FALSE(seen.contains(copy.guides[i].id)) << "identifiers are new and distinct";
            seen.insert(copy.guides[i].id);
        }
        Slide expected = slideIn(f.document, id);
        // The new identifiers cannot be predicted, so the actual guides are taken over here after
        // their axes and positions were checked; the comparison then covers the other fields.
        expected.guides = copy.guides;
        EXPECT_EQ(copy, expected) << "nothing but the guides changes";
    }
}

TEST(CopyGuidesToAllSlides, RefusesWhenThereIsNothingToCopyOrNoOneToCopyTo)
{
    const GuideFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    Slide alone = textSlide(u"Alone"_s);
    alone.guides = {guide(Axis::Horizontal, 1)};
    expectFailures(
            f.document,
            {
                    {"missing source",
                     make<CopyGuidesToAllSlides>(missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"source without guides",
                     make<CopyGuidesToAllSlides>(f.grouped.id),
                     PresentationEditError::nothingToChange()},
            });
    // This slide has a guide to copy, so the refusal can come only from the lack of another slide.
    expectFailures(
            presentation({node(alone)}),
            {{"the only slide",
              make<CopyGuidesToAllSlides>(alone.id),
              PresentationEditError::nothingToChange()}});
}

} // namespace
} // namespace qm
