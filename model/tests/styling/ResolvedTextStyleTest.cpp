/*
 * Checks how a text's own style, its slot and the slide's resolved style merge into one complete
 * text style. A value present in the `TextStyle` is taken as it is; an absent one comes from the
 * slide's style or from a fixed default, and the slot decides whether the heading or the body role
 * supplies it. The three helpers hold the shared input and the two expected results, and the tests
 * vary those one attribute at a time.
 */
#include "model/styling/ResolvedTextStyle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// The heading and body fonts differ in both family and weight, so taking the wrong role shows at
// once. The sources are mixed but do not appear in the result, which holds bare values.
ResolvedSlideStyle slideStyle()
{
    ResolvedSlideStyle style;
    style.headingFont = {FontChoice{u"Playfair Display"_s, FontWeight::bold()}, StyleSource::Presentation};
    style.bodyFont = {FontChoice{u"Source Serif 4"_s, FontWeight::light()}, StyleSource::Group};
    style.headingCase = {TextStyle::LetterCase::Uppercase, StyleSource::Presentation};
    style.textColor = {RGBAColor{0.9, 0.8, 0.7, 1}, StyleSource::Slide};
    style.textEffect = {TextEffect::softShadow(), StyleSource::Presentation};
    return style;
}

ResolvedTextStyle expectedBody()
{
    ResolvedTextStyle body;
    body.fontFamily = u"Source Serif 4"_s;
    body.fontWeight = FontWeight::light();
    // `slideStyle` sets no size, line height, spacing or alignment. The 64, 1.2, 0 and centred
    // used here are the defaults that resolving itself supplies.
    body.fontSize = 64;
    body.isItalic = false;
    body.isUnderlined = false;
    body.color = RGBAColor{0.9, 0.8, 0.7, 1};
    body.alignment = TextStyle::Alignment::Center;
    body.lineHeight = 1.2;
    body.letterSpacing = 0;
    // The slide's style asks for uppercase headings, and that must not reach body text.
    body.letterCase = TextStyle::LetterCase::AsTyped;
    body.effect = TextEffect::softShadow();
    body.shrinksToFit = false;
    return body;
}

ResolvedTextStyle expectedHeading()
{
    // The two roles differ in family, weight, size and letter case. Colour, effect and everything
    // else are shared, so they are taken from the body.
    ResolvedTextStyle heading = expectedBody();
    heading.fontFamily = u"Playfair Display"_s;
    heading.fontWeight = FontWeight::bold();
    heading.fontSize = 96;
    heading.letterCase = TextStyle::LetterCase::Uppercase;
    return heading;
}

TEST(ResolvedTextStyle, EmptyStyleTakesTheRoleOfItsSlot)
{
    const struct
    {
        const char* name;
        // Text without a slot is treated as body text.
        std::optional<ContentSlot> slot;
        ResolvedTextStyle expected;
    } cases[] = {
            {"body", ContentSlot::body(), expectedBody()},
            {"no slot", std::nullopt, expectedBody()},
            {"media 0", ContentSlot::media(0), expectedBody()},
            {"lyrics", ContentSlot::lyrics(), expectedBody()},
            {"verse text", ContentSlot::verseText(), expectedBody()},
            {"reference", ContentSlot::reference(), expectedBody()},
            {"footer", ContentSlot::footer(), expectedBody()},
            {"heading", ContentSlot::heading(), expectedHeading()},
            {"section label", ContentSlot::sectionLabel(), expectedHeading()},
    };
    // Of these slots only the heading and the section label take the heading role.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolvedTextStyle::resolving(TextStyle{}, c.slot, slideStyle()), c.expected);
    }
}

TEST(ResolvedTextStyle, PresentValuesWinAndPassThroughUnclamped)
{
    TextStyle style;
    style.fontFamily = u"Caveat"_s;
    // The values are far from the defaults and partly out of range, such as a size of -3 or a red
    // of 2. Resolving has to hand them on, so limiting them is left to whoever uses the result.
    style.fontWeight = FontWeight{950};
    style.fontSize = -3;
    style.isItalic = true;
    style.isUnderlined = true;
    style.color = RGBAColor{2, -1, 0.5, 1};
    style.alignment = TextStyle::Alignment::Justified;
    style.lineHeight = 0.8;
    style.letterSpacing = 2.5;
    style.letterCase = TextStyle::LetterCase::TitleCase;
    style.effect = TextEffect::standardOutline();
    style.shrinksToFit = true;

    // The values are given by position and must follow the member order. Swapping two of the same
    // type, such as line height and letter spacing, would still compile.
    const ResolvedTextStyle expected{
            u"Caveat"_s,
            FontWeight{950},
            -3,
            true,
            true,
            RGBAColor{2, -1, 0.5, 1},
            TextStyle::Alignment::Justified,
            0.8,
            2.5,
            TextStyle::LetterCase::TitleCase,
            TextEffect::standardOutline(),
            true};
    // Once every attribute is present the slot no longer matters, so both roles give the same
    // result.
    EXPECT_EQ(ResolvedTextStyle::resolving(style, ContentSlot::heading(), slideStyle()), expected);
    EXPECT_EQ(ResolvedTextStyle::resolving(style, ContentSlot::body(), slideStyle()), expected);
}

TEST(ResolvedTextStyle, SingleAttributesKeepTheRestFromTheTheme)
{
    const struct
    {
        const char* name;
        TextStyle style;
        ContentSlot slot;
        ResolvedTextStyle expected;
    } cases[] = {
            {"as typed heading under an uppercase theme",
             TextStyle{.letterCase = TextStyle::LetterCase::AsTyped},
             ContentSlot::heading(),
             [] {
                 // `AsTyped` is a value in its own right and not the same as leaving the case
                 // unset, so it beats the theme's uppercase.
                 ResolvedTextStyle s = expectedHeading();
                 s.letterCase = TextStyle::LetterCase::AsTyped;
                 return s;
             }()},
            {"plain effect over a shadow theme",
             TextStyle{.effect = TextEffect::plain()},
             ContentSlot::body(),
             [] {
                 ResolvedTextStyle s = expectedBody();
                 // Likewise `plain` removes the theme's shadow, whereas an absent effect would
                 // keep it.
                 s.effect = TextEffect::plain();
                 return s;
             }()},
            {"family only keeps the theme weight",
             TextStyle{.fontFamily = u"Inter"_s},
             ContentSlot::heading(),
             [] {
                 ResolvedTextStyle s = expectedHeading();
                 // Family and weight are resolved separately: the result is Inter in the bold of
                 // the theme's heading font.
                 s.fontFamily = u"Inter"_s;
                 return s;
             }()},
            {"shrinks to fit only",
             TextStyle{.shrinksToFit = true},
             ContentSlot::body(),
             [] {
                 ResolvedTextStyle s = expectedBody();
                 s.shrinksToFit = true;
                 return s;
             }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolvedTextStyle::resolving(c.style, c.slot, slideStyle()), c.expected);
    }
}

} // namespace
} // namespace qm
