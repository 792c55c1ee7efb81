/*
 * Tests what a theme does to slides before it is saved: the fixed sample slides, the preview of
 * one slide under a theme, and the number of slides in a presentation that saving would change.
 * The samples feed the preview, which treats its theme as the presentation's own and works out
 * layers and style from it. The count takes a presentation, an edited theme and the original, and
 * must leave the presentation as it was.
 */
#include "model/themefile/ThemePreview.h"

#include "model/layout/LayoutEngine.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/SlideGroup.h"
#include "model/styling/BuiltInThemes.h"
#include "model/themefile/ThemeEditorSamples.h"
#include "model/themefile/ThemeSaving.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// The last byte is all that sets the ids apart, so themes used together need different bytes; with
// the same byte two themes would share an id.
Theme themeNamed(uchar lastByte, const QString& name)
{
    Theme theme = BuiltInThemes::fallbackClean();
    theme.id = ModelID<Theme>(QUuid(0x9e5e, 0, 0, 0, 0, 0, 0, 0, 0, 0, lastByte));
    theme.name = name;
    return theme;
}

Slide slideWith(SlideContent content)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    return slide;
}

Slide textSlide(const QString& heading)
{
    return slideWith(SlideContent::text(TextContent{heading, u"Body"_s, {}, std::nullopt}));
}

TEST(ThemeEditorSamples, AreFourFixedSlidesForTheWholeProcess)
{
    const QList<ThemeEditorSamples::Sample>& samples = ThemeEditorSamples::samples();
    // The table below has four entries, so a different size must stop the test here, before the
    // loop indexes past its end.
    ASSERT_EQ(samples.size(), 4);

    // The announcement is of kind Text like the first sample, but comes with a layout of its own.
    // That layout is held beside the slide, not in it, since the slide must still equal its
    // followingTheme() copy; the preview puts the two together.
    const struct
    {
        QString id;
        SlideKind kind;
        std::optional<LayoutID> layout;
    } expected[] = {
            {u"text"_s, SlideKind::Text, std::nullopt},
            {u"scripture"_s, SlideKind::Scripture, std::nullopt},
            {u"song"_s, SlideKind::Song, std::nullopt},
            {u"announcement"_s, SlideKind::Text, LayoutID(u"text.announcement")},
    };
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const auto& sample = samples.at(i);
        SCOPED_TRACE(sample.id.toStdString());
        EXPECT_EQ(sample.id, expected[i].id);
        EXPECT_EQ(sample.slide.kind(), expected[i].kind);
        EXPECT_EQ(sample.layout, expected[i].layout);
        // Nothing of the slide's own stands in for the theme's.
        EXPECT_EQ(sample.slide, sample.slide.followingTheme());
        EXPECT_TRUE(sample.slide.layers.isEmpty());
        EXPECT_TRUE(sample.slide.notes.isEmpty());
        EXPECT_FALSE(sample.slide.isSkippedInPresent);
        EXPECT_TRUE(sample.slide.guides.isEmpty());
        // A second call must give the same id. Samples rebuilt on each call with generated ids
        // would look like new slides each time.
        EXPECT_EQ(ThemeEditorSamples::samples().at(i).slide.id, sample.slide.id);
    }

    const auto* text = samples.at(0).slide.content.as<TextContent>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->body, u"Grace Community \u00b7 Sunday 10:30"_s);
    const auto* verse = samples.at(1).slide.content.as<ScriptureContent>();
    ASSERT_NE(verse, nullptr);
    EXPECT_EQ(verse->verse, (VerseReference{BibleBook(u"JHN"), 3, 16}));
    // Text equal to the source text and no split index: the sample shows the whole verse,
    // unedited.
    EXPECT_EQ(verse->text, verse->sourceText);
    EXPECT_FALSE(verse->splitIndex.has_value());
    EXPECT_FALSE(verse->title.has_value());
    const auto* song = samples.at(2).slide.content.as<SongSlideContent>();
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->sectionLabel, u"Verse 1"_s);
    EXPECT_EQ(
            song->lines,
            (QStringList{u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s}));
    EXPECT_EQ(song->lines, song->sourceLines);
    const auto* announcement = samples.at(3).slide.content.as<TextContent>();
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(
            announcement->body,
            u"Youth night \u00b7 Friday 7 PM\nFood pantry \u00b7 Saturday 9 AM\nBaptism class \u00b7 Sunday 9 AM"_s);
}

TEST(ThemePreview, ShowsASlideAsTheThemeWouldWithItsOwnTransition)
{
    Theme theme = themeNamed(1, u"Linen"_s);
    theme.text.layout = LayoutID::titleLeft();
    theme.transition = TransitionSettings::crossfade(0.5);

    // The slide gets a layout with layers built for it, a background, a text colour and notes. In
    // the preview the notes stay and the rest gives way to the theme.
    Slide slide = textSlide(u"Welcome"_s);
    slide.layout = SlideLayout::named(LayoutID::titleBottom());
    slide.layers = LayoutEngine::layers(slide, std::optional(LayoutID::titleBottom()));
    slide.background = Background::color(RGBAColor::black());
    slide.overrides.textColor = RGBAColor::black();
    slide.notes = u"Pause"_s;
    Slide withTransition = slide;
    withTransition.transition = TransitionSettings::crossfade(2);

    // Unlike the background and text colour, a transition of the slide's own is kept: its 2 wins
    // with source Slide, and without it the theme's 0.5 applies with source Presentation.
    const struct
    {
        const char* name;
        Slide slide;
        Resolved<TransitionSettings> transition;
    } cases[] = {
            {"a slide with its own transition",
             withTransition,
             {TransitionSettings::crossfade(2), StyleSource::Slide}},
            {"a slide following the theme's transition",
             slide,
             {TransitionSettings::crossfade(0.5), StyleSource::Presentation}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemePreview preview = ThemePreview::of(theme, c.slide);

        Slide expected = c.slide;
        expected.layout = SlideLayout::themeDefault();
        expected.background.reset();
        expected.overrides = ThemeOverrides{};
        expected.layers = LayoutEngine::layers(expected, std::optional(LayoutID::titleLeft()));
        // A slot the earlier layout had no layer for gets a fresh identifier each time.
        ASSERT_EQ(preview.slide.layers.size(), expected.layers.size());
        // Ids are taken over by position, which the size check above makes possible, so the
        // comparison below covers everything in the layers except the ids.
        for (qsizetype i = 0; i < expected.layers.size(); ++i) {
            expected.layers[i].id = preview.slide.layers.at(i).id;
        }
        EXPECT_EQ(preview.slide, expected);
        EXPECT_NE(preview.slide.layers, c.slide.layers);

        // The source is Presentation although no presentation is involved: the style is resolved
        // as if the theme were the presentation's. The slide's own black background and text
        // colour must not show up here.
        EXPECT_EQ(preview.style.theme, (Resolved{theme.id, StyleSource::Presentation}));
        EXPECT_EQ(
                preview.style.layout,
                (Resolved{std::optional(LayoutID::titleLeft()), StyleSource::Presentation}));
        EXPECT_EQ(preview.style.background, (Resolved{theme.background, StyleSource::Presentation}));
        EXPECT_EQ(preview.style.textColor, (Resolved{theme.textColor, StyleSource::Presentation}));
        EXPECT_EQ(preview.style.transition, c.transition);
    }
}

TEST(ThemePreview, GivesEachKindItsLayout)
{
    Theme theme = themeNamed(2, u"Quiet"_s);
    theme.text.layout = LayoutID::titleBottom();
    const auto& samples = ThemeEditorSamples::samples();

    // A named layout counts as the slide's own, so the announcement reports Slide as its source
    // and ignores the theme's titleBottom, which the text sample takes. A blank slide has no
    // layout, yet its source is still Presentation.
    const struct
    {
        const char* name;
        ThemePreview preview;
        std::optional<LayoutID> layout;
        StyleSource source;
    } cases[] = {
            {"the text sample",
             ThemePreview::of(theme, samples.at(0)),
             LayoutID::titleBottom(),
             StyleSource::Presentation},
            {"the scripture sample",
             ThemePreview::of(theme, samples.at(1)),
             theme.scripture.layout,
             StyleSource::Presentation},
            {"the announcement sample",
             ThemePreview::of(theme, samples.at(3)),
             LayoutID::announcement(),
             StyleSource::Slide},
            {"a blank slide",
             ThemePreview::of(theme, slideWith(SlideContent::blank())),
             std::nullopt,
             StyleSource::Presentation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.preview.style.layout, (Resolved{c.layout, c.source}));
        if (c.layout) {
            EXPECT_FALSE(c.preview.slide.layers.isEmpty());
        } else {
            EXPECT_TRUE(c.preview.slide.layers.isEmpty());
        }
    }
    // The preview's slide names the layout held beside the sample, and keeps the sample's id.
    const ThemePreview announcement = ThemePreview::of(theme, samples.at(3));
    EXPECT_EQ(announcement.slide.layout, SlideLayout::named(LayoutID::announcement()));
    EXPECT_EQ(announcement.slide.id, samples.at(3).slide.id);
}

TEST(ThemeSaving, CountsTheSlidesSavingWouldRestyle)
{
    const Theme original = themeNamed(3, u"Reverent"_s);
    const Theme groupTheme = themeNamed(4, u"Grain"_s);
    const Theme unused = themeNamed(5, u"Unused"_s);

    // Overrides the text colour, so a theme with another text colour leaves this slide's look
    // unchanged, while a new heading font still reaches it.
    Slide ownColour = textSlide(u"Own colour"_s);
    ownColour.overrides.textColor = RGBAColor::black();
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = u"Songs"_s;
    group.themeID = groupTheme.id;
    group.slides = {textSlide(u"Grouped"_s)};
    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.themeID = original.id;
    // Two slides stand directly in the presentation and use its theme, original; the third is in a
    // group with a theme of its own. So a count can reach 2 for original and 1 for groupTheme.
    presentation.nodes = {SlideNode{textSlide(u"Plain"_s)}, SlideNode{ownColour}, SlideNode{group}};
    presentation.themes = {original, groupTheme};
    const Presentation before = presentation;

    const auto edited = [](Theme theme, auto change) {
        change(theme);
        return theme;
    };
    Theme recoloured = edited(original, [](Theme& t) { t.textColor = RGBAColor{1, 0.9, 0.8, 1}; });
    Theme recolouredUnused = edited(unused, [](Theme& t) { t.textColor = RGBAColor{1, 0.9, 0.8, 1}; });

    // Equal themes do not mean a count of 0: the unedited theme counts both slides using it. Once
    // there is an edit, only slides whose look it changes count, so a new palette gives 0.
    const struct
    {
        const char* name;
        Theme edited;
        ModelID<Theme> themeID;
        Theme original;
        qint64 expected;
    } cases[] = {
            {"a theme the presentation does not use", recolouredUnused, unused.id, unused, 0},
            {"an unedited theme counts every slide using it", original, original.id, original, 2},
            {"a new palette changes no look",
             edited(original,
                    [](Theme& t) {
                        t.palette.append(RGBAColor{0.5, 0.25, 0.75, 1});
                    }),
             original.id,
             original,
             0},
            {"new lines per lyric slide change no look",
             edited(original,
                    [](Theme& t) {
                        // Switches to the other value whichever the theme starts with, so this is
                        // a real edit; left unchanged, the theme would count 2 as in the unedited
                        // case.
                        t.linesPerLyricSlide = t.linesPerLyricSlide == LyricLineCount::Two
                                                       ? LyricLineCount::Four
                                                       : LyricLineCount::Two;
                    }),
             original.id,
             original,
             0},
            {"a new text colour leaves out the slide with its own", recoloured, original.id, original, 1},
            {"a new heading font",
             edited(original, [](Theme& t) { t.headingFont.family = u"Caveat"_s; }),
             original.id,
             original,
             2},
            {"the group's theme",
             edited(groupTheme, [](Theme& t) { t.headingFont.family = u"Caveat"_s; }),
             groupTheme.id,
             groupTheme,
             1},
            {"an edit that could not be saved",
             edited(original,
                    [](Theme& t) { t.transition.duration = std::numeric_limits<double>::quiet_NaN(); }),
             original.id,
             original,
             0},
    };
    // The NaN duration in the last case makes the theme unfit for saving, so no slide would be
    // updated.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
                ThemeSaving::slidesUpdatedBySaving(presentation, c.edited, c.themeID, c.original),
                c.expected);
        // Checked after each case, since later cases count in the same presentation.
        EXPECT_EQ(presentation, before);
    }
}

} // namespace
} // namespace qm
