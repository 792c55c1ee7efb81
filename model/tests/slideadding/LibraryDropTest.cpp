/*
 * Checks what a drop from the library does on the slide list and on the canvas of a slide. On the
 * list, a drop target is resolved against the visible rows and the presentation to a SlidePosition
 * or to nothing, a row is resolved to the row that takes a theme, and a drop outside the rows
 * becomes an AddContext. On the canvas, mediaLayer builds a layer whose frame follows from the
 * pixel size, the drop point and the slide size, while its other values have to match
 * NewLayerDefaults.
 */
#include "model/slideadding/LibraryDrop.h"

#include "model/slidecommands/NewLayerDefaults.h"
#include "model/slidelist/SlideListRows.h"
#include "model/tests/slideadding/SlideAddingTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace addingtest;
using Target = SlideListDropTarget;
using Row = SlideListRowID;
using Addition = LibraryDrop::Addition;

// [S0, G (g0 g1 g2 g3) expanded, H (h0 h1) collapsed]
struct Fixture
{
    // Later members are built from earlier ones, so their order matters. S0, G and H are the
    // top-level nodes 0, 1 and 2, which makes 3 the end.
    Slide s0 = textSlide(u"S0"_s);
    QList<Slide> g = {textSlide(u"g0"_s), textSlide(u"g1"_s), textSlide(u"g2"_s), textSlide(u"g3"_s)};
    SlideGroup groupG = userGroup(u"G"_s, g);
    SlideGroup groupH = userGroup(u"H"_s, {textSlide(u"h0"_s), textSlide(u"h1"_s)});
    Presentation presentation = presentationOf({SlideNode{s0}, SlideNode{groupG}, SlideNode{groupH}});
    // The set names the collapsed groups. It has to be H for the cases below that expect G to be
    // open and H closed.
    QList<SlideListRow> rows = SlideListRows::rows(presentation, {groupH.id}, std::nullopt);
};

TEST(LibraryDropTest, LooseSlidesGoInsideGroupsAndGroupsBesideThem)
{
    const Fixture f;
    const ModelID<SlideGroup> g = f.groupG.id;
    // One target can give two answers, because slides may enter a group and a group may not. After
    // the open header of G, slides get index 0 inside it and a group gets topLevel(1), in front of
    // G. Before g3, slides get index 3 and a group gets topLevel(2), behind G. Dropping after the
    // collapsed H stays outside even for slides, while dropping into H appends at its count, 2.
    const struct
    {
        const char* name;
        Target target;
        Addition addition;
        // nullopt means that the drop has no place. Unlike AddPlacement, nothing falls back to the
        // end here: gap 4 of three nodes is refused.
        std::optional<SlidePosition> expected;
    } cases[] = {
            {"slides after an open header",
             Target::after(Row::group(g)),
             Addition::Slides,
             SlidePosition::inGroup(g, 0)},
            {"group after an open header",
             Target::after(Row::group(g)),
             Addition::Group,
             SlidePosition::topLevel(1)},
            {"slides before the last child",
             Target::before(Row::child(f.g[3].id)),
             Addition::Slides,
             SlidePosition::inGroup(g, 3)},
            {"group before the last child",
             Target::before(Row::child(f.g[3].id)),
             Addition::Group,
             SlidePosition::topLevel(2)},
            {"slides into a group",
             Target::into(f.groupH.id),
             Addition::Slides,
             SlidePosition::inGroup(f.groupH.id, 2)},
            {"group into a group", Target::into(f.groupH.id), Addition::Group, SlidePosition::topLevel(3)},
            {"after a collapsed group",
             Target::after(Row::group(f.groupH.id)),
             Addition::Slides,
             SlidePosition::topLevel(3)},
            {"gap at the end", Target::gap(3), Addition::Group, SlidePosition::topLevel(3)},
            {"gap beyond the end", Target::gap(4), Addition::Slides, std::nullopt},
            {"unknown row",
             Target::before(Row::slide(ModelID<Slide>::generate())),
             Addition::Group,
             std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LibraryDrop::position(c.target, c.addition, f.rows, f.presentation), c.expected);
    }
}

// The presentation decides, not the kind of row asked about. Row::slide for the grouped g2 still
// gives the header of G, and Row::child for the loose S0 gives its slide row. An id that is not in
// the presentation gives nullopt.
TEST(LibraryDropTest, ThemeGoesToTheWholeGroupOfAGroupedSlide)
{
    const Fixture f;
    const struct
    {
        const char* name;
        Row row;
        std::optional<Row> expected;
    } cases[] = {
            {"child row", Row::child(f.g[1].id), Row::group(f.groupG.id)},
            {"top-level row of a grouped slide", Row::slide(f.g[2].id), Row::group(f.groupG.id)},
            {"group header", Row::group(f.groupH.id), Row::group(f.groupH.id)},
            {"top-level slide", Row::slide(f.s0.id), Row::slide(f.s0.id)},
            {"child row of a top-level slide", Row::child(f.s0.id), Row::slide(f.s0.id)},
            {"vanished slide", Row::slide(ModelID<Slide>::generate()), std::nullopt},
            {"vanished child", Row::child(ModelID<Slide>::generate()), std::nullopt},
            {"vanished group", Row::group(ModelID<SlideGroup>::generate()), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LibraryDrop::themeTarget(c.row, f.presentation), c.expected);
    }
}

TEST(LibraryDropTest, DropBelowTheRows)
{
    const Fixture f;
    const ModelID<Slide> selected = f.g[1].id;
    // An empty presentation passes the selection on as a design context, even though the slide is
    // not in it. With nodes present the selection is ignored and the drop goes to the end, index
    // 3.
    EXPECT_EQ(
            LibraryDrop::contextForDropOutsideRows(presentationOf({}), selected),
            AddContext::design(selected));
    EXPECT_EQ(
            LibraryDrop::contextForDropOutsideRows(presentationOf({}), std::nullopt),
            AddContext::design(std::nullopt));
    EXPECT_EQ(
            LibraryDrop::contextForDropOutsideRows(f.presentation, selected),
            AddContext::at(SlidePosition::topLevel(3)));
}

// Takes the media by value, so each table row sets its size on a fresh copy of the same picture.
MediaRef sized(MediaRef media, std::optional<PixelSize> size)
{
    media.pixelSize = size;
    return media;
}

TEST(LibraryDropTest, CanvasMediaFitsTheBoxAndStaysOnTheSlide)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const MediaRef media = picture(u"a"_s, u"choir.jpg"_s);
    const SlideSize hd{1920, 1080};
    // The picture is scaled to fit a box of 960 by 540 with its proportions kept, centred on the
    // point and then pushed back onto the slide. At 1000 by 2000 the height limits the scale to
    // 0.27, which gives 270 by 540. Centred on (1900, 1070) its corner would be (1765, 800), so it
    // is moved to 1920 - 270 = 1650 and 1080 - 540 = 540.
    const struct
    {
        const char* name;
        // A missing, zero or negative size gives no usable proportions, so the frame takes the
        // whole box.
        std::optional<PixelSize> pixels;
        SlidePoint point;
        // The box does not shrink with the slide. On 800 by 450 the frame cannot fit, and the
        // corner stays at 0, 0 instead of going negative.
        SlideSize slide;
        // Size and corner are whole numbers. Scaling 3 by 7 to a height of 540 gives a width of
        // 231.4, rounded to 231, and the left edge 960 - 115.5 = 844.5 becomes 845.
        SlideRect expected;
    } cases[] = {
            {"full-HD picture in the centre", PixelSize{1920, 1080}, {960, 540}, hd, {480, 270, 960, 540}},
            {"tall picture near the far corner",
             PixelSize{1000, 2000},
             {1900, 1070},
             hd,
             {1650, 540, 270, 540}},
            {"tall picture at the origin", PixelSize{1000, 2000}, {0, 0}, hd, {0, 0, 270, 540}},
            {"wide picture limited by width", PixelSize{4000, 1000}, {960, 540}, hd, {480, 420, 960, 240}},
            {"halves round away from zero", PixelSize{1920, 1080}, {960.5, 540.5}, hd, {481, 271, 960, 540}},
            {"scaled size rounds", PixelSize{3, 7}, {960, 540}, hd, {845, 270, 231, 540}},
            {"no pixel size", std::nullopt, {1000, 600}, hd, {520, 330, 960, 540}},
            {"no pixel size near the edge", std::nullopt, {10, 1070}, hd, {0, 540, 960, 540}},
            {"zero width", PixelSize{0, 1080}, {960, 540}, hd, {480, 270, 960, 540}},
            {"negative height", PixelSize{1920, -5}, {960, 540}, hd, {480, 270, 960, 540}},
            {"slide smaller than the box", PixelSize{1920, 1080}, {400, 200}, {800, 450}, {0, 0, 960, 540}},
            {"point that is no number", PixelSize{1920, 1080}, {kNaN, kNaN}, hd, {0, 0, 960, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MediaRef m = sized(media, c.pixels);
        const Layer layer = LibraryDrop::mediaLayer(m, c.point, c.slide);
        EXPECT_EQ(layer.frame, c.expected);

        // Beyond the frame, a dropped picture has to equal one added with the defaults. The id is
        // copied over first because each layer has its own.
        Layer expected = NewLayerDefaults::imageLayer(m, c.slide);
        expected.id = layer.id;
        expected.frame = c.expected;
        EXPECT_EQ(layer, expected);
    }
}

TEST(LibraryDropTest, CanvasVideoGetsTheVideoDefaults)
{
    MediaRef video = sized(picture(u"v"_s, u"intro.mp4"_s), PixelSize{1280, 720});
    video.mediaType = MediaRef::MediaType::Video;
    const SlideSize hd{1920, 1080};

    const Layer layer = LibraryDrop::mediaLayer(video, {960, 540}, hd);

    // The frame is not overwritten here, unlike in the picture test: a 1280 by 720 video dropped
    // in the centre has to land exactly on the default frame of videoLayer.
    Layer expected = NewLayerDefaults::videoLayer(video, hd);
    expected.id = layer.id;
    EXPECT_EQ(layer, expected);
    ASSERT_NE(layer.kind.as<VideoLayer>(), nullptr);
}

} // namespace
} // namespace qm
