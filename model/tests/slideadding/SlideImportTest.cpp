/*
 * Checks what SlideImport::choosing makes of a set of slide identifiers, a source, a destination
 * and an AddContext. The result carries the nodes to insert, the position to insert them at, and
 * the media they refer to. The tests build both presentations in memory, run one import and
 * compare it with the source values. Where a theme is involved, the expected slide comes from
 * LookKeeping::keepingLook, with the imported identifier copied over because imported slides get
 * new ones.
 */
#include "model/slideadding/SlideImport.h"

#include "model/slideadding/LookKeeping.h"
#include "model/songs/Song.h"
#include "model/tests/slideadding/SlideAddingTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace addingtest;

// The song identifier is generated on each call, so two song groups never have equal kinds. A kind
// is worth comparing only with that of the group it was copied from.
SlideGroup songGroup(const QString& name, QList<Slide> slides)
{
    SlideGroup group = userGroup(name, std::move(slides));
    group.kind = SlideGroup::Kind::song(SongReference{ModelID<Song>::generate(), std::nullopt});
    return group;
}

Layer pictureLayer(const MediaRef& media)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    ImageLayer image;
    image.image = ImageFill{media, MediaFit::Contain};
    layer.kind = Layer::Kind::image(image);
    return layer;
}

// Throws std::bad_variant_access when the node at that index is a loose slide, so a wrong node
// type fails the test instead of reading the wrong value. The index must be in range, which is why
// tests that depend on the node count assert it first.
const SlideGroup& groupAt(const SlideImport& import, qsizetype index)
{
    return std::get<SlideGroup>(import.nodes.at(index).value);
}

const Slide& slideAt(const SlideImport& import, qsizetype index)
{
    return std::get<Slide>(import.nodes.at(index).value);
}

// For text slides only, as the content pointer is dereferenced without a check.
QStringList headings(const QList<Slide>& slides)
{
    QStringList result;
    for (const Slide& slide : slides) {
        result.append(slide.content.as<TextContent>()->heading);
    }
    return result;
}

// Covers the three ways a node can come through: a loose slide, a group chosen in part and a group
// chosen whole. The unchosen group between them must leave no trace.
TEST(SlideImportTest, PicksChosenSlidesInSourceOrderUnderFreshIdentifiers)
{
    const Slide a = textSlide(u"A"_s);
    const Slide b = textSlide(u"B"_s);
    const Slide c = textSlide(u"C"_s);
    const Slide d = textSlide(u"D"_s);
    Slide withLayer = textSlide(u"E"_s);
    // The layer is there to show that new identifiers reach below the slide, down to its layers.
    withLayer.layers = {pictureLayer(picture(u"a"_s, u"a.png"_s))};
    SlideGroup song = songGroup(u"Amazing Grace"_s, {b, c, d});
    // Both groups start as anchors, so the two false checks below prove that the flag is dropped
    // for partial and whole groups alike.
    song.isAnchor = true;
    SlideGroup whole = songGroup(u"Whole"_s, {withLayer});
    whole.isAnchor = true;
    const Presentation source = presentationOf(
            {SlideNode{a},
             SlideNode{song},
             SlideNode{userGroup(u"Skipped"_s, {textSlide(u"X"_s)})},
             SlideNode{whole}});
    const Presentation destination = presentationOf({SlideNode{textSlide(u"Here"_s)}});

    // The identifiers are listed from last to first, and a set has no order anyway, so the order
    // of the result can come only from the source. C is left out, which makes the first song
    // partial.
    const SlideImport import = SlideImport::choosing(
            {withLayer.id, d.id, b.id, a.id},
            source,
            destination,
            AddContext::design(std::nullopt));

    // Four source nodes give three: A, the song cut down to B and D, and Whole. Skipped had no
    // chosen slide and does not appear as an empty group.
    ASSERT_EQ(import.nodes.size(), 3);
    EXPECT_EQ(text(slideAt(import, 0).content.as<TextContent>()->heading), "A");
    EXPECT_NE(slideAt(import, 0).id, a.id);

    const SlideGroup& partial = groupAt(import, 1);
    EXPECT_EQ(headings(partial.slides), (QStringList{u"B"_s, u"D"_s}));
    EXPECT_EQ(partial.kind, SlideGroup::Kind::user()) << "part of a song is no longer that song";
    EXPECT_EQ(text(partial.name), "Amazing Grace");
    EXPECT_FALSE(partial.isAnchor);
    EXPECT_NE(partial.id, song.id);
    EXPECT_NE(partial.slides.at(0).id, b.id);
    EXPECT_NE(partial.slides.at(1).id, d.id);

    const SlideGroup& complete = groupAt(import, 2);
    // With its one slide chosen the group is complete, so it stays the same song, unlike the
    // partial group above, which became a user group.
    EXPECT_EQ(complete.kind, whole.kind);
    EXPECT_FALSE(complete.isAnchor);
    ASSERT_EQ(complete.slides.size(), 1);
    // The layer is a copy under a new identifier, while its content is unchanged.
    EXPECT_NE(complete.slides.at(0).layers.at(0).id, withLayer.layers.at(0).id);
    EXPECT_EQ(complete.slides.at(0).layers.at(0).kind, withLayer.layers.at(0).kind);

    // The destination has one node and the context names no place, so the import goes after it, at
    // index 1.
    EXPECT_EQ(import.position, SlidePosition::topLevel(1));
}

// An empty choice and an identifier the source does not hold are treated alike: no nodes, no media
// and no error. The position is still filled in, here 0 because the destination is empty.
TEST(SlideImportTest, ChoosingNothingKnownGivesNothing)
{
    const Presentation source = presentationOf({SlideNode{textSlide(u"A"_s)}});
    const Presentation destination = presentationOf({});
    const QSet<ModelID<Slide>> choices[] = {{}, {ModelID<Slide>::generate()}};
    for (const QSet<ModelID<Slide>>& chosen : choices) {
        const SlideImport import = SlideImport::choosing(chosen, source, destination, AddContext::design({}));
        EXPECT_TRUE(import.nodes.isEmpty());
        EXPECT_TRUE(import.mediaReferences().isEmpty());
        EXPECT_EQ(import.position, SlidePosition::topLevel(0));
    }
}

// A position inside a group is honoured only while the import consists of loose slides. As soon as
// it contains a group, the position moves out to the top level, because groups do not nest.
TEST(SlideImportTest, PositionKeepsGroupsOutOfGroups)
{
    const Slide loose = textSlide(u"Loose"_s);
    const Slide grouped = textSlide(u"Grouped"_s);
    const Presentation source = presentationOf({SlideNode{loose}, SlideNode{userGroup(u"G"_s, {grouped})}});
    const SlideGroup target = userGroup(u"Target"_s, {textSlide(u"T1"_s), textSlide(u"T2"_s)});
    const Presentation destination = presentationOf({SlideNode{textSlide(u"First"_s)}, SlideNode{target}});
    const AddContext aimedInside = AddContext::at(SlidePosition::inGroup(target.id, 1));

    // One loose slide may go exactly where it was aimed, between T1 and T2.
    EXPECT_EQ(
            SlideImport::choosing({loose.id}, source, destination, aimedInside).position,
            SlidePosition::inGroup(target.id, 1));
    // Choosing the grouped slide brings its group along. Target is at index 1, so the place right
    // after it is 2.
    EXPECT_EQ(
            SlideImport::choosing({loose.id, grouped.id}, source, destination, aimedInside).position,
            SlidePosition::topLevel(2));
}

// The slide comes from outside any group and lands in a group with its own theme. Without values
// written onto it, it would take on the contrasting theme.
TEST(SlideImportTest, SlidesIntoAThemedGroupKeepTheirLook)
{
    const Theme contrast = contrastingTheme();
    const Slide slide = textSlide(u"Welcome"_s);
    const Presentation source = presentationOf({SlideNode{slide}});
    SlideGroup target = userGroup(u"Target"_s, {textSlide(u"T"_s)});
    target.themeID = contrast.id;
    Presentation destination = presentationOf({SlideNode{target}});
    destination.themes = {contrast};

    const SlideImport import = SlideImport::choosing(
            {slide.id},
            source,
            destination,
            AddContext::at(SlidePosition::inGroup(target.id, 0)));

    ASSERT_EQ(import.nodes.size(), 1);
    // The source side has no group theme, hence nullopt, while the destination side is the theme
    // of the target group.
    Slide expected = LookKeeping::keepingLook(slide, source, std::nullopt, destination, contrast.id);
    expected.id = slideAt(import, 0).id;
    EXPECT_EQ(slideAt(import, 0), expected);
    // The comparison above relies on LookKeeping itself. This line fixes one concrete result: the
    // text colour of Clean is now an override on the slide.
    EXPECT_EQ(slideAt(import, 0).overrides.textColor, BuiltInThemes::clean().textColor);
}

// A group may keep its theme identifier if that identifier leads to the same thing in both
// presentations. Otherwise the identifier is dropped and the look has to travel on the slides.
TEST(SlideImportTest, GroupThemeStaysOnlyWhenBothSidesMeanTheSameTheme)
{
    const Theme contrast = contrastingTheme();
    Theme altered = contrast;
    // Same identifier as contrast but another text colour, so comparing identifiers alone would
    // wrongly call the two themes equal.
    altered.textColor = {0, 1, 0, 1};
    const ModelID<Theme> nowhere = ModelID<Theme>::generate();

    // The last row is the subtle one: an identifier that neither side can find means the same on
    // both sides, so it is kept, just like a built-in theme that neither presentation lists.
    const struct
    {
        const char* name;
        ModelID<Theme> groupTheme;
        QList<Theme> sourceThemes;
        QList<Theme> destinationThemes;
        bool kept;
    } cases[] = {
            {"built-in theme held by neither", BuiltInThemes::quietID(), {}, {}, true},
            {"theme only in the source", contrast.id, {contrast}, {}, false},
            {"equal theme in both", contrast.id, {contrast}, {contrast}, true},
            {"different theme under the same identifier", contrast.id, {contrast}, {altered}, false},
            {"theme found nowhere", nowhere, {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Slide slide = textSlide(u"Verse"_s);
        SlideGroup group = userGroup(u"G"_s, {slide});
        group.themeID = c.groupTheme;
        Presentation source = presentationOf({SlideNode{group}});
        source.themes = c.sourceThemes;
        Presentation destination = presentationOf({});
        destination.themes = c.destinationThemes;

        const SlideImport import =
                SlideImport::choosing({slide.id}, source, destination, AddContext::design({}));

        ASSERT_EQ(import.nodes.size(), 1);
        const SlideGroup& imported = groupAt(import, 0);
        EXPECT_EQ(imported.themeID, c.kept ? std::optional(c.groupTheme) : std::nullopt);
        // The destination theme passed here is the one the group really ended up with, so a
        // dropped theme makes LookKeeping compare against no group theme at all.
        Slide expected = LookKeeping::keepingLook(slide, source, c.groupTheme, destination, imported.themeID);
        expected.id = imported.slides.at(0).id;
        EXPECT_EQ(imported.slides.at(0), expected);
    }
}

// Spells out the values for the "theme only in the source" case, without going through
// LookKeeping: text colour, background and layout of the lost theme are found on the slide itself.
TEST(SlideImportTest, ThemeOnlyInTheSourceIsWrittenOntoTheSlides)
{
    const Theme contrast = contrastingTheme();
    const Slide slide = textSlide(u"Verse"_s);
    SlideGroup group = userGroup(u"G"_s, {slide});
    group.themeID = contrast.id;
    Presentation source = presentationOf({SlideNode{group}});
    source.themes = {contrast};

    const SlideImport import =
            SlideImport::choosing({slide.id}, source, presentationOf({}), AddContext::design({}));

    const Slide& imported = groupAt(import, 0).slides.at(0);
    EXPECT_EQ(imported.overrides.textColor, contrast.textColor);
    EXPECT_EQ(imported.background, contrast.background);
    EXPECT_EQ(imported.layout, SlideLayout::named(contrast.text.layout));
}

// Media count as the same file when their content hashes match, whatever the file names say.
// Within a slide the background comes first, then the content, then the layers.
TEST(SlideImportTest, MediaListedOncePerFileInOrderOfFirstUse)
{
    const MediaRef shared = picture(u"a"_s, u"sunrise.jpg"_s);
    // Same hash under another name, so it must not add a second entry.
    MediaRef sameFileRenamed = shared;
    sameFileRenamed.originalFilename = u"copy of sunrise.jpg"_s;
    const MediaRef backdrop = picture(u"b"_s, u"backdrop.png"_s);
    const MediaRef logo = picture(u"c"_s, u"logo.png"_s);

    Slide first = pictureSlide(shared);
    first.background = Background{Background::Fill{ImageFill{backdrop, MediaFit::Cover}}, std::nullopt};
    first.layers = {pictureLayer(logo), pictureLayer(shared)};
    Slide second = pictureSlide(sameFileRenamed);
    Slide third = textSlide(u"Notice"_s);
    third.content.as<TextContent>()->image = ImageFill{logo, MediaFit::Cover};

    const Presentation source =
            presentationOf({SlideNode{userGroup(u"G"_s, {first, second})}, SlideNode{third}});
    const SlideImport import = SlideImport::choosing(
            {first.id, second.id, third.id},
            source,
            presentationOf({}),
            AddContext::design({}));

    // The first slide yields backdrop, shared, logo and shared again; the second repeats shared
    // under its other name and the third repeats logo. Dropping the repeats leaves three entries,
    // with the first-used reference standing for the file.
    EXPECT_EQ(import.mediaReferences(), (QList<MediaRef>{backdrop, shared, logo}));
}

} // namespace
} // namespace qm
