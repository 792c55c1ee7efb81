/*
 * Checks where newly added slides or groups land in a presentation and how that spot is described
 * to the user. An AddContext says how the addition came about: while designing with an optional
 * selection, live on a slide, or at an explicit position. AddPlacement::position turns it into a
 * SlidePosition, and placementLine words the same spot by naming the slide in front of it. The
 * tests cover ordinary and out-of-range contexts, additions that hold a group, presentations
 * without slides, labels, and contexts used as set keys.
 */
#include "model/slideadding/AddPlacement.h"

#include "model/tests/slideadding/SlideAddingTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace addingtest;
using Addition = AddPlacement::Addition;

// [A "Alpha", G "Chorus" (B, C)]
struct Fixture
{
    // Members are initialised in declaration order, so the slides come before the group and the
    // presentation that are built from them. The top level holds Alpha at index 0 and Chorus at
    // index 1, which makes 2 the end.
    Slide a = textSlide(u"Alpha"_s);
    Slide b = textSlide(u"Beta"_s);
    Slide c = textSlide(u"Gamma"_s);
    SlideGroup g = userGroup(u"Chorus"_s, {b, c});
    Presentation presentation = presentationOf({SlideNode{a}, SlideNode{g}});
};

// The two results count differently: the line numbers slides straight through the groups, while a
// top-level position counts nodes. Alpha, Beta and Gamma are slides 1, 2 and 3, so "after slide 3"
// goes together with topLevel(2).
TEST(AddPlacementTest, PositionAndLineForEachContext)
{
    const Fixture f;
    // A grouped slide is labelled with the name of its group, a loose one with its own text.
    const QString afterGroup = u"Goes after slide 3 \u00B7 Chorus"_s;
    const QString afterAlpha = u"Goes after slide 1 \u00B7 Alpha"_s;
    const QString atStart = u"Goes at the start"_s;
    // A selected or live slide inside a group puts the addition behind the whole group: Beta sits
    // in the node at index 1, which gives topLevel(2). Without a selection, or with one that has
    // vanished, the addition goes to the end. An explicit position is kept while its index lies
    // between 0 and the count, both included. For Chorus that means 0 to 2; indexes -1 and 3 and
    // an unknown group go to the top-level end.
    const struct
    {
        const char* name;
        AddContext context;
        SlidePosition position;
        // The slide named is the previous one in running order, even across the edge of a group:
        // index 0 in Chorus reads as after Alpha.
        QString line;
    } cases[] = {
            {"designing with a grouped slide selected",
             AddContext::design(f.b.id),
             SlidePosition::topLevel(2),
             afterGroup},
            {"designing without selection",
             AddContext::design(std::nullopt),
             SlidePosition::topLevel(2),
             afterGroup},
            {"designing with a top-level slide selected",
             AddContext::design(f.a.id),
             SlidePosition::topLevel(1),
             afterAlpha},
            {"designing with a vanished slide selected",
             AddContext::design(ModelID<Slide>::generate()),
             SlidePosition::topLevel(2),
             afterGroup},
            {"live on a grouped slide", AddContext::live(f.c.id), SlidePosition::topLevel(2), afterGroup},
            {"live on the first slide", AddContext::live(f.a.id), SlidePosition::topLevel(1), afterAlpha},
            {"at the very start",
             AddContext::at(SlidePosition::topLevel(0)),
             SlidePosition::topLevel(0),
             atStart},
            {"at the top-level end",
             AddContext::at(SlidePosition::topLevel(2)),
             SlidePosition::topLevel(2),
             afterGroup},
            {"inside the group after its first slide",
             AddContext::at(SlidePosition::inGroup(f.g.id, 1)),
             SlidePosition::inGroup(f.g.id, 1),
             u"Goes after slide 2 \u00B7 Chorus"_s},
            {"at the group's start names the slide before it",
             AddContext::at(SlidePosition::inGroup(f.g.id, 0)),
             SlidePosition::inGroup(f.g.id, 0),
             afterAlpha},
            {"at the group's end",
             AddContext::at(SlidePosition::inGroup(f.g.id, 2)),
             SlidePosition::inGroup(f.g.id, 2),
             afterGroup},
            {"past the group's end falls back to the end",
             AddContext::at(SlidePosition::inGroup(f.g.id, 3)),
             SlidePosition::topLevel(2),
             afterGroup},
            {"negative index in the group",
             AddContext::at(SlidePosition::inGroup(f.g.id, -1)),
             SlidePosition::topLevel(2),
             afterGroup},
            {"unknown group",
             AddContext::at(SlidePosition::inGroup(ModelID<SlideGroup>::generate(), 0)),
             SlidePosition::topLevel(2),
             afterGroup},
            {"past the top-level end",
             AddContext::at(SlidePosition::topLevel(3)),
             SlidePosition::topLevel(2),
             afterGroup},
            {"negative top-level index",
             AddContext::at(SlidePosition::topLevel(-1)),
             SlidePosition::topLevel(2),
             afterGroup},
            {"between the top-level nodes",
             AddContext::at(SlidePosition::topLevel(1)),
             SlidePosition::topLevel(1),
             afterAlpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddPlacement::position(c.context, f.presentation), c.position);
        EXPECT_EQ(
                text(AddPlacement::placementLine(c.context, Addition::Slides, f.presentation)),
                text(c.line));
    }
}

// One group among the new nodes moves the whole addition out, loose slides included. Index 1
// inside Chorus becomes topLevel(2), directly behind the group.
TEST(AddPlacementTest, AdditionHoldingAGroupNeverLandsInsideOne)
{
    const Fixture f;
    const AddContext intoGroup = AddContext::at(SlidePosition::inGroup(f.g.id, 1));
    const QList<SlideNode> slidesOnly = {SlideNode{textSlide(u"New"_s)}};
    const QList<SlideNode> withGroup = {
            SlideNode{textSlide(u"New"_s)},
            SlideNode{userGroup(u"Other"_s, {textSlide(u"X"_s)})}};

    EXPECT_EQ(AddPlacement::position(intoGroup, withGroup, f.presentation), SlidePosition::topLevel(2));
    EXPECT_EQ(
            AddPlacement::position(intoGroup, slidesOnly, f.presentation),
            SlidePosition::inGroup(f.g.id, 1));
    // An empty list holds no group, so the position inside Chorus stands.
    EXPECT_EQ(AddPlacement::position(intoGroup, {}, f.presentation), SlidePosition::inGroup(f.g.id, 1));
    EXPECT_EQ(
            AddPlacement::position(AddContext::at(SlidePosition::topLevel(1)), withGroup, f.presentation),
            SlidePosition::topLevel(1));
    // placementLine gets the kind of addition instead of the nodes. A caller has to pass Group
    // whenever the nodes include one, or the line would name a different spot from the one
    // position returns.
    EXPECT_EQ(
            text(AddPlacement::placementLine(intoGroup, Addition::Group, f.presentation)),
            text(u"Goes after slide 3 \u00B7 Chorus"_s));

    EXPECT_EQ(AddPlacement::groupID(SlidePosition::inGroup(f.g.id, 1)), f.g.id);
    EXPECT_EQ(AddPlacement::groupID(SlidePosition::topLevel(1)), std::nullopt);
}

// The end of an empty presentation is index 0, so stale selections, index 5 and an unknown group
// all fall back to the start.
TEST(AddPlacementTest, EmptyPresentationAlwaysGoesAtTheStart)
{
    const Presentation empty = presentationOf({});
    const AddContext contexts[] = {
            AddContext::design(std::nullopt),
            AddContext::design(ModelID<Slide>::generate()),
            AddContext::live(ModelID<Slide>::generate()),
            AddContext::at(SlidePosition::topLevel(0)),
            AddContext::at(SlidePosition::topLevel(5)),
            AddContext::at(SlidePosition::inGroup(ModelID<SlideGroup>::generate(), 0)),
    };
    for (const AddContext& context : contexts) {
        for (const Addition addition : {Addition::Slides, Addition::Group}) {
            EXPECT_EQ(text(AddPlacement::placementLine(context, addition, empty)), "Goes at the start");
        }
        EXPECT_EQ(AddPlacement::position(context, empty), SlidePosition::topLevel(0));
    }
}

TEST(AddPlacementTest, LineNamesTheSlideBeforeTheInsertionPoint)
{
    // Whitespace alone makes no label, so the line falls back to "Text". An empty group name gets
    // no such substitute: its line simply ends after the dot and a space.
    Slide blankHeading = textSlide(u"  \n "_s);
    SlideGroup unnamed = userGroup({}, {textSlide(u"One"_s)});
    // A group without slides offers nothing to name, so a spot behind it or inside it reads as the
    // start.
    SlideGroup onlyEmpty = userGroup(u"Empty"_s, {});

    const struct
    {
        const char* name;
        Presentation presentation;
        AddContext context;
        QString line;
    } cases[] = {
            {"group without a name",
             presentationOf({SlideNode{unnamed}}),
             AddContext::design(std::nullopt),
             u"Goes after slide 1 \u00B7 "_s},
            {"slide labelled by its content",
             presentationOf({SlideNode{blankHeading}}),
             AddContext::design(std::nullopt),
             u"Goes after slide 1 \u00B7 Text"_s},
            {"nodes without slides",
             presentationOf({SlideNode{onlyEmpty}}),
             AddContext::design(std::nullopt),
             u"Goes at the start"_s},
            {"inside an empty group",
             presentationOf({SlideNode{onlyEmpty}}),
             AddContext::at(SlidePosition::inGroup(onlyEmpty.id, 0)),
             u"Goes at the start"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
                text(AddPlacement::placementLine(c.context, Addition::Slides, c.presentation)),
                text(c.line));
    }
}

TEST(AddPlacementTest, ContextsCompareAndHashByCaseAndPayload)
{
    const ModelID<Slide> slide = ModelID<Slide>::generate();
    // design(slide) appears twice, so five entries leave four. This needs equality and hash to
    // agree, and the live context to stay apart from the design context although both carry the
    // same slide.
    const QSet<AddContext> contexts = {
            AddContext::design(std::nullopt),
            AddContext::design(slide),
            AddContext::live(slide),
            AddContext::at(SlidePosition::topLevel(0)),
            AddContext::design(slide),
    };
    EXPECT_EQ(contexts.size(), 4);
    EXPECT_TRUE(contexts.contains(AddContext::live(slide)));
    EXPECT_NE(AddContext::design(slide), AddContext::live(slide));
}

} // namespace
} // namespace qm
