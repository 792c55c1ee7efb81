/*
 * Checks how a slide's final style is worked out and how it can be turned back into a theme.
 * `resolve` picks one theme, the group's if it can be found, otherwise the presentation's,
 * otherwise Clean; values set on the slide then win over it, and each result is tagged with the
 * level it came from. `captured` goes the other way and writes a slide's look into a new theme
 * based on the one in force. Slides get their own values before they are placed in a presentation,
 * and the same slide is then passed along with it.
 */
#include "model/styling/StyleResolution.h"

#include "model/styling/PresentationThemes.h"
#include "model/tests/styling/StylingTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using stylingtest::groupOf;
using stylingtest::node;
using stylingtest::presentationWith;
using stylingtest::slideOfKind;
using stylingtest::themeNamed;
using stylingtest::ThemesLogCapture;

// A theme that differs from Clean in every resolved value, so a value's origin shows.
Theme distinctTheme(const QString& name)
{
    // Each call makes a new identifier, so two such themes in one presentation can never be
    // confused.
    Theme theme = themeNamed(ModelID<Theme>::generate(), name);
    theme.headingFont = {u"Playfair Display"_s, FontWeight::semibold()};
    theme.headingCase = TextStyle::LetterCase::Uppercase;
    theme.bodyFont = {u"Source Serif 4"_s, FontWeight::light()};
    theme.textColor = {0.9, 0.8, 0.7, 1};
    theme.accentColor = {0.1, 0.2, 0.3, 1};
    theme.palette = {RGBAColor{1, 0, 0, 1}};
    theme.background = Background::color({0.2, 0.2, 0.25, 1});
    theme.textEffect = TextEffect::softShadow();
    theme.legibility = LegibilityTreatment::Vignette;
    // Each kind gets a different layout, so a result shows which kind's entry was read.
    theme.text.layout = LayoutID::bodyCentered();
    theme.scripture.layout = LayoutID::referenceAbove();
    theme.song.layout = LayoutID::lyricsWithSectionLabel();
    theme.linesPerLyricSlide = LyricLineCount::Four;
    theme.transition = TransitionSettings::crossfade(1.5);
    return theme;
}

// Fits text slides without values of their own, because the layout is compared with `theme.text`.
// The transition is left to the callers, as the presentation's default may replace the theme's.
void expectAllFromTheme(const ResolvedSlideStyle& style, const Theme& theme, StyleSource source)
{
    EXPECT_EQ(style.theme, (Resolved(theme.id, source)));
    EXPECT_EQ(style.headingFont, (Resolved(theme.headingFont, source)));
    EXPECT_EQ(style.headingCase, (Resolved(theme.headingCase, source)));
    EXPECT_EQ(style.bodyFont, (Resolved(theme.bodyFont, source)));
    EXPECT_EQ(style.textColor, (Resolved(theme.textColor, source)));
    EXPECT_EQ(style.accentColor, (Resolved(theme.accentColor, source)));
    EXPECT_EQ(style.palette, (Resolved(theme.palette, source)));
    EXPECT_EQ(style.background, (Resolved(theme.background, source)));
    EXPECT_EQ(style.textEffect, (Resolved(theme.textEffect, source)));
    EXPECT_EQ(style.legibility, (Resolved(theme.legibility, source)));
    // The resolved layout is optional, since a blank slide can have none. Without the explicit
    // type, `Resolved` would be deduced for a bare `LayoutID` and not match.
    EXPECT_EQ(style.layout, (Resolved(std::optional<LayoutID>(theme.text.layout), source)));
    EXPECT_FALSE(style.isCustomLayout);
    EXPECT_EQ(style.linesPerLyricSlide, (Resolved(theme.linesPerLyricSlide, source)));
}

TEST(StyleResolution, TopLevelSlideTakesEverythingFromThePresentationTheme)
{
    const Theme theme = distinctTheme(u"Main"_s);
    const Slide slide = slideOfKind(SlideKind::Text);
    Presentation presentation = presentationWith(theme.id, {node(slide)}, {theme});

    ResolvedSlideStyle style = StyleResolution::resolve(slide, presentation);
    expectAllFromTheme(style, theme, StyleSource::Presentation);
    EXPECT_EQ(style.transition, (Resolved(theme.transition, StyleSource::Presentation)));

    // A default transition set on the presentation replaces the one in its theme. The source stays
    // `Presentation`, so it does not tell the two apart.
    presentation.defaultTransition = TransitionSettings::cut();
    style = StyleResolution::resolve(slide, presentation);
    EXPECT_EQ(style.transition, (Resolved(TransitionSettings::cut(), StyleSource::Presentation)));
}

TEST(StyleResolution, SlideOfAGroupWithAnEmbeddedThemeTakesItAllFromTheGroup)
{
    const Theme groupTheme = distinctTheme(u"Group"_s);
    const Slide slide = slideOfKind(SlideKind::Text);
    // The presentation uses Clean, which differs from the group's theme in the values compared, so
    // anything taken from the wrong level fails. The slide under test is in the group; the one
    // before it is not.
    Presentation presentation = presentationWith(
            ModelID<Theme>::clean(),
            {node(slideOfKind(SlideKind::Text)), node(groupOf({slide}, groupTheme.id))},
            {groupTheme});
    // Set so that it would show up in place of the group theme's 1.5 second crossfade if it were
    // applied too widely.
    presentation.defaultTransition = TransitionSettings::cut();

    const ResolvedSlideStyle style = StyleResolution::resolve(slide, presentation);
    expectAllFromTheme(style, groupTheme, StyleSource::Group);
    // The presentation's default transition is not for slides under a group theme.
    EXPECT_EQ(style.transition, (Resolved(groupTheme.transition, StyleSource::Group)));
    // Passing the group's theme directly must give the same style as letting `resolve` find the
    // group in the presentation.
    EXPECT_EQ(StyleResolution::resolveWithGroupTheme(slide, groupTheme.id, presentation), style);
}

TEST(StyleResolution, MissingGroupThemeFallsBackToThePresentationAndLogsOnce)
{
    const Theme theme = distinctTheme(u"Main"_s);
    // Belongs to no embedded or built-in theme. Being new, it also cannot have been reported
    // before, which the count of log messages below relies on.
    const ModelID<Theme> missing = ModelID<Theme>::generate();
    const Slide first = slideOfKind(SlideKind::Text);
    const Slide second = slideOfKind(SlideKind::Song);
    const Presentation presentation =
            presentationWith(theme.id, {node(groupOf({first, second}, missing))}, {theme});

    // Four calls for two slides follow, yet one message is expected. Styles are resolved again and
    // again, and a message per call would flood the log.
    const ThemesLogCapture log;
    const ResolvedSlideStyle style = StyleResolution::resolve(first, presentation);
    for (int i = 0; i < 3; ++i) {
        (void)StyleResolution::resolve(second, presentation);
    }

    // The values are tagged `Presentation` although the slide is in a group: the source names the
    // theme actually used, not the one asked for.
    expectAllFromTheme(style, theme, StyleSource::Presentation);
    EXPECT_EQ(
            log.messages(),
            (QStringList{u"Theme %1 used by a group is missing"_s.arg(missing.description())}));
}

TEST(StyleResolution, MissingPresentationThemeGivesCleanAndLogsOnce)
{
    const ModelID<Theme> missing = ModelID<Theme>::generate();
    const Slide slide = slideOfKind(SlideKind::Text);
    // No theme is embedded and the identifier is not a built-in one, so neither place can supply
    // it.
    const Presentation presentation = presentationWith(missing, {node(slide)});

    const ThemesLogCapture log;
    const ResolvedSlideStyle style = StyleResolution::resolve(slide, presentation);
    (void)StyleResolution::resolve(slide, presentation);

    // The style carries Clean's identifier, not the missing one, so it can be looked up again. The
    // source still says `Presentation`.
    EXPECT_EQ(style.theme, (Resolved(ModelID<Theme>::clean(), StyleSource::Presentation)));
    EXPECT_EQ(style.headingFont.value, BuiltInThemes::clean().headingFont);
    EXPECT_EQ(
            log.messages(),
            (QStringList{u"Theme %1 used by the presentation is missing"_s.arg(missing.description())}));
}

TEST(StyleResolution, EmbeddedThemeWinsOverTheBuiltInOneWithItsIdentifier)
{
    // Same identifier as the built-in theme but another name, so the result shows which of the two
    // was found.
    Theme embedded = BuiltInThemes::clean();
    embedded.name = u"My Clean"_s;
    const Presentation presentation = presentationWith(ModelID<Theme>::clean(), {}, {embedded});

    EXPECT_EQ(PresentationThemes::theme(presentation, ModelID<Theme>::clean()), embedded);
    EXPECT_EQ(PresentationThemes::presentationTheme(presentation), embedded);
    // An identifier that is not embedded falls through to the built-in themes; one found in
    // neither gives no value.
    EXPECT_EQ(
            PresentationThemes::theme(presentation, BuiltInThemes::quietID()),
            BuiltInThemes::theme(BuiltInThemes::quietID()));
    EXPECT_FALSE(PresentationThemes::theme(presentation, ModelID<Theme>::generate()).has_value());
}

TEST(StyleResolution, SlideOwnValuesWinWithSourceSlideEvenWhenEqualToTheTheme)
{
    const Theme theme = distinctTheme(u"Main"_s);
    Slide slide = slideOfKind(SlideKind::Text);
    // The presence of a value decides, not whether it differs. A slide that repeats the theme's
    // font keeps it when the theme changes later.
    slide.overrides.headingFont = theme.headingFont; // equal, still the slide's
    slide.overrides.bodyFont = FontChoice{u"Caveat"_s, FontWeight::regular()};
    slide.overrides.textColor = RGBAColor::black();
    slide.overrides.accentColor = RGBAColor::white();
    slide.overrides.textEffect = TextEffect::standardOutline();
    slide.overrides.legibility = LegibilityTreatment::Scrim;
    slide.background = Background::color({0, 0, 1, 1});
    slide.transition = TransitionSettings::crossfade(0.1);
    // Built last, once the slide has all its own values.
    const Presentation presentation = presentationWith(theme.id, {node(slide)}, {theme});

    const ResolvedSlideStyle style = StyleResolution::resolve(slide, presentation);

    EXPECT_EQ(style.headingFont, (Resolved(theme.headingFont, StyleSource::Slide)));
    // This flag depends on the source alone, so it is true here even though the font equals the
    // theme's.
    EXPECT_TRUE(style.headingFont.isOverride());
    EXPECT_EQ(style.bodyFont, (Resolved(*slide.overrides.bodyFont, StyleSource::Slide)));
    EXPECT_EQ(style.textColor, (Resolved(RGBAColor::black(), StyleSource::Slide)));
    EXPECT_EQ(style.accentColor, (Resolved(RGBAColor::white(), StyleSource::Slide)));
    EXPECT_EQ(style.textEffect, (Resolved(TextEffect::standardOutline(), StyleSource::Slide)));
    EXPECT_EQ(style.legibility, (Resolved(LegibilityTreatment::Scrim, StyleSource::Slide)));
    EXPECT_EQ(style.background, (Resolved(*slide.background, StyleSource::Slide)));
    EXPECT_EQ(style.transition, (Resolved(*slide.transition, StyleSource::Slide)));
    // No per-slide form exists for these.
    EXPECT_EQ(style.headingCase.source, StyleSource::Presentation);
    EXPECT_EQ(style.palette.source, StyleSource::Presentation);
    EXPECT_EQ(style.theme.source, StyleSource::Presentation);
}

TEST(StyleResolution, LayoutFollowsTheSlideLayoutAndKind)
{
    const Theme theme = distinctTheme(u"Main"_s);
    const struct
    {
        const char* name;
        SlideKind kind;
        SlideLayout layout;
        // Empty for a blank slide that names no layout: no entry in the theme covers that kind.
        std::optional<LayoutID> expected;
        // `Slide` as soon as the slide has a layout setting of its own. A custom layout without a
        // base still takes the theme's layout as its value, here `referenceAbove`, but is tagged
        // `Slide`.
        StyleSource source;
        // Tells a custom layout from a named one, which may otherwise have the same value and
        // source.
        bool isCustom;
    } cases[] = {
            {"text follows theme",
             SlideKind::Text,
             SlideLayout::themeDefault(),
             LayoutID::bodyCentered(),
             StyleSource::Presentation,
             false},
            {"scripture follows theme",
             SlideKind::Scripture,
             SlideLayout::themeDefault(),
             LayoutID::referenceAbove(),
             StyleSource::Presentation,
             false},
            {"song follows theme",
             SlideKind::Song,
             SlideLayout::themeDefault(),
             LayoutID::lyricsWithSectionLabel(),
             StyleSource::Presentation,
             false},
            {"media follows theme",
             SlideKind::Media,
             SlideLayout::themeDefault(),
             LayoutID::fullScreen(),
             StyleSource::Presentation,
             false},
            {"blank follows theme",
             SlideKind::Blank,
             SlideLayout::themeDefault(),
             std::nullopt,
             StyleSource::Presentation,
             false},
            {"named",
             SlideKind::Text,
             SlideLayout::named(LayoutID::lowerThird()),
             LayoutID::lowerThird(),
             StyleSource::Slide,
             false},
            {"custom based on a layout",
             SlideKind::Song,
             SlideLayout::custom(LayoutID::lyricsOnly()),
             LayoutID::lyricsOnly(),
             StyleSource::Slide,
             true},
            {"custom without base",
             SlideKind::Scripture,
             SlideLayout::custom(),
             LayoutID::referenceAbove(),
             StyleSource::Slide,
             true},
            {"blank custom without base",
             SlideKind::Blank,
             SlideLayout::custom(),
             std::nullopt,
             StyleSource::Slide,
             true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the kind and the layout matter: the theme default leads to a different entry for
        // text, scripture and song, while media gets `fullScreen`, which `distinctTheme` sets
        // nowhere.
        const Slide slide = slideOfKind(c.kind, c.layout);
        const Presentation presentation = presentationWith(theme.id, {node(slide)}, {theme});
        const ResolvedSlideStyle style = StyleResolution::resolve(slide, presentation);
        EXPECT_EQ(style.layout, (Resolved(c.expected, c.source)));
        EXPECT_EQ(style.isCustomLayout, c.isCustom);
    }
}

TEST(StyleResolution, PerKindBodyFontAppliesToItsKindButNeverToMediaOrBlank)
{
    Theme theme = distinctTheme(u"Main"_s);
    const FontChoice songFont{u"Inter"_s, FontWeight::semibold()};
    const FontChoice textFont{u"Roboto Slab"_s, FontWeight::regular()};
    // Song and text get their own fonts and scripture none, so both the override and the way back
    // to `theme.bodyFont` are covered.
    theme.song.bodyFont = songFont;
    theme.text.bodyFont = textFont;
    const struct
    {
        const char* name;
        SlideKind kind;
        FontChoice expected;
    } cases[] = {
            {"song", SlideKind::Song, songFont},
            {"text", SlideKind::Text, textFont},
            {"scripture without its own", SlideKind::Scripture, theme.bodyFont},
            {"media", SlideKind::Media, theme.bodyFont},
            {"blank", SlideKind::Blank, theme.bodyFont},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Slide slide = slideOfKind(c.kind);
        const Presentation presentation = presentationWith(theme.id, {node(slide)}, {theme});
        // The font may come from the kind's entry or from the theme itself; both belong to the
        // same theme, so the source is the same.
        EXPECT_EQ(
                StyleResolution::resolve(slide, presentation).bodyFont,
                (Resolved(c.expected, StyleSource::Presentation)));
    }
}

TEST(StyleResolution, LooksSameIgnoresSourcesThemePaletteAndLyricLines)
{
    const Theme theme = distinctTheme(u"Main"_s);
    const Slide slide = slideOfKind(SlideKind::Text);
    const ResolvedSlideStyle base =
            StyleResolution::resolve(slide, presentationWith(theme.id, {node(slide)}, {theme}));

    // Each change below leaves the drawn slide as it was. The palette and the lyric line count are
    // choices offered to an editor or used in making slides, not part of how this slide appears.
    ResolvedSlideStyle sameLook = base;
    sameLook.theme = {ModelID<Theme>::generate(), StyleSource::Group};
    sameLook.palette = {{}, StyleSource::Group};
    sameLook.linesPerLyricSlide = {LyricLineCount::Two, StyleSource::Group};
    sameLook.headingFont.source = StyleSource::Slide;
    sameLook.transition.source = StyleSource::Slide;
    EXPECT_TRUE(base.looksSame(sameLook));
    // Ordinary equality still sees these changes, so it cannot stand in for `looksSame`.
    EXPECT_NE(base, sameLook);

    const struct
    {
        const char* name;
        // Makes one change to a copy of `base`. Each has to set a value that `distinctTheme` does
        // not already use, or the copy would still look the same.
        std::function<void(ResolvedSlideStyle&)> change;
    } differences[] = {
            {"heading weight",
             [](ResolvedSlideStyle& s) {
                 s.headingFont.value.weight = FontWeight::black();
             }},
            {"heading case",
             [](ResolvedSlideStyle& s) {
                 s.headingCase.value = TextStyle::LetterCase::Lowercase;
             }},
            {"body family",
             [](ResolvedSlideStyle& s) {
                 s.bodyFont.value.family = u"Inter"_s;
             }},
            {"text colour",
             [](ResolvedSlideStyle& s) {
                 // The base has an alpha of 1. A step of 0.01 already counts as a different look,
                 // so the comparison leaves no such tolerance.
                 s.textColor.value.alpha = 0.99;
             }},
            {"accent colour",
             [](ResolvedSlideStyle& s) {
                 s.accentColor.value.red = 0.11;
             }},
            {"background dim",
             [](ResolvedSlideStyle& s) {
                 // The colour stays the same; dimming alone has to count.
                 s.background.value.setDimmed(true);
             }},
            {"effect",
             [](ResolvedSlideStyle& s) {
                 s.textEffect.value = TextEffect::plain();
             }},
            {"legibility",
             [](ResolvedSlideStyle& s) {
                 s.legibility.value = LegibilityTreatment::Grain;
             }},
            {"layout",
             [](ResolvedSlideStyle& s) {
                 s.layout.value = std::nullopt;
             }},
            {"custom layout",
             [](ResolvedSlideStyle& s) {
                 // The layout value is unchanged here, so the flag has to be compared by itself.
                 s.isCustomLayout = true;
             }},
            {"transition duration",
             [](ResolvedSlideStyle& s) {
                 // The base lasts 1.5 seconds. The transition is part of the look although it
                 // cannot be seen on a still slide.
                 s.transition.value.duration = 1.25;
             }},
    };
    for (const auto& d : differences) {
        SCOPED_TRACE(d.name);
        // A fresh copy for each case. If the changes piled up, the first one would hide a later
        // one that is not compared.
        ResolvedSlideStyle changed = base;
        d.change(changed);
        EXPECT_FALSE(base.looksSame(changed));
    }
}

TEST(StyleResolution, CapturingAMediaSlideMovesOnlyTheThemeLevelBodyFont)
{
    Theme theme = distinctTheme(u"Main"_s);
    // Gives one kind its own font, to show that capturing a media slide leaves the kinds' entries
    // alone.
    theme.scripture.bodyFont = FontChoice{u"Roboto Slab"_s, FontWeight::regular()};
    Slide slide = slideOfKind(SlideKind::Media);
    // A theme has no entry for media, so the slide's font can only go to the theme-level
    // `bodyFont`.
    slide.overrides.bodyFont = FontChoice{u"Caveat"_s, FontWeight::bold()};
    slide.overrides.textColor = RGBAColor{0.5, 0.5, 0.5, 1};
    slide.background = Background::color({0, 1, 0, 1});
    slide.transition = TransitionSettings::cut();
    const Presentation presentation = presentationWith(theme.id, {node(slide)}, {theme});

    const Theme captured = StyleResolution::captured(slide, presentation, u"Captured"_s);

    // The copy is a theme of its own: a new identifier, the given name and no summary, with
    // `basedOn` recording where it came from.
    EXPECT_NE(captured.id, theme.id);
    EXPECT_EQ(captured.name, u"Captured");
    EXPECT_TRUE(captured.summary.isEmpty());
    EXPECT_EQ(captured.basedOn, theme.id);
    EXPECT_EQ(captured.bodyFont, *slide.overrides.bodyFont);
    EXPECT_EQ(captured.textColor, *slide.overrides.textColor);
    EXPECT_EQ(captured.background, *slide.background);
    EXPECT_EQ(captured.transition, TransitionSettings::cut());
    // Values the slide does not set are carried over from the theme, including the palette and
    // line count, which no slide can set.
    EXPECT_EQ(captured.headingFont, theme.headingFont);
    EXPECT_EQ(captured.palette, theme.palette);
    EXPECT_EQ(captured.linesPerLyricSlide, theme.linesPerLyricSlide);
    EXPECT_EQ(captured.text, theme.text);
    EXPECT_EQ(captured.scripture, theme.scripture);
    EXPECT_EQ(captured.song, theme.song);
}

TEST(StyleResolution, CapturingAKindSlideMovesItsBodyFontAndBuiltInLayout)
{
    Theme theme = distinctTheme(u"Main"_s);
    const FontChoice songFont{u"Inter"_s, FontWeight::semibold()};
    // Song has its own font in the theme and text does not. That difference decides where each
    // captured font is stored below.
    theme.song.bodyFont = songFont;
    const FontChoice own{u"Caveat"_s, FontWeight::bold()};

    Slide song = slideOfKind(SlideKind::Song, SlideLayout::named(LayoutID::lyricsOnly()));
    song.overrides.bodyFont = own;
    Slide text = slideOfKind(SlideKind::Text, SlideLayout::named(LayoutID::titleLeft()));
    text.overrides.bodyFont = own;
    // Neither of these two layouts may be captured: the first is not a built-in layout, and the
    // second is built in but belongs to songs, not scripture.
    const Slide unknownLayout = slideOfKind(SlideKind::Text, SlideLayout::named(LayoutID(u"text.nowhere")));
    const Slide foreignLayout = slideOfKind(SlideKind::Scripture, SlideLayout::named(LayoutID::lyricsOnly()));
    const Presentation presentation = presentationWith(
            theme.id,
            {node(song), node(text), node(unknownLayout), node(foreignLayout)},
            {theme});

    const Theme fromSong = StyleResolution::captured(song, presentation, u"S"_s);
    // The slide's font replaces the one in the song entry. Stored at theme level it would have no
    // effect, because the song entry would still win over it.
    EXPECT_EQ(fromSong.song, (KindDefaults{LayoutID::lyricsOnly(), own}));
    EXPECT_EQ(fromSong.bodyFont, theme.bodyFont);

    const Theme fromText = StyleResolution::captured(text, presentation, u"T"_s);
    // The text entry has no font to replace, so it stays empty and the font goes to the theme's
    // `bodyFont`. The layout does go into the entry, as it is a built-in one for text.
    EXPECT_EQ(fromText.text, (KindDefaults{LayoutID::titleLeft(), std::nullopt}));
    EXPECT_EQ(fromText.bodyFont, own);
    EXPECT_EQ(fromText.song, theme.song);

    // The entry keeps the theme's layout, so the new theme does not pass on one that its kind
    // cannot use.
    EXPECT_EQ(StyleResolution::captured(unknownLayout, presentation, u"U"_s).text, theme.text);
    EXPECT_EQ(StyleResolution::captured(foreignLayout, presentation, u"F"_s).scripture, theme.scripture);
}

TEST(StyleResolution, CapturingUnderAGroupThemeBasesTheCopyOnIt)
{
    const Theme groupTheme = distinctTheme(u"Group"_s);
    // A blank slide without values of its own, so whatever the captured theme holds comes from the
    // theme in force.
    const Slide slide = slideOfKind(SlideKind::Blank);
    const Presentation presentation =
            presentationWith(ModelID<Theme>::clean(), {node(groupOf({slide}, groupTheme.id))}, {groupTheme});
    const Theme captured = StyleResolution::captured(slide, presentation, u"C"_s);
    // Based on the group's theme and not on the presentation's Clean. The heading case confirms
    // it, being uppercase in the one and as typed in the other.
    EXPECT_EQ(captured.basedOn, groupTheme.id);
    EXPECT_EQ(captured.headingCase, groupTheme.headingCase);
    EXPECT_EQ(captured.text, groupTheme.text);
}

} // namespace
} // namespace qm
