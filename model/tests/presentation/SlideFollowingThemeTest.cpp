/*
 * Checks how a slide tells its own look apart from its content, and what is left when that look is
 * handed back to the theme. The tests take a fixture slide, give it a transition, background,
 * layout or override, and compare followingTheme() with a fresh fixture or with the slide it came
 * from. Content, layers, notes and guides have to come through unchanged and must not count as
 * overrides.
 */
#include "model/presentation/Slide.h"
#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace treetest;

// A slide with content, layers, notes, a skip flag and guides, but nothing of its own
// in place of the theme.
Slide plainSlide()
{
    // The ids come from fixed numbers, not from generate(), so that two calls give equal slides.
    // The tests rely on this when they compare a result with a second plainSlide().
    Slide slide = textSlide(1, true);
    slide.notes = u"Pause here"_s;
    Layer layer;
    layer.id = layerID(1);
    layer.kind = Layer::Kind::text(TextLayer{u"Welcome"_s, {}});
    layer.slot = ContentSlot::heading();
    slide.layers = {layer};
    slide.guides = {SlideGuide{fixedID<SlideGuide>(0xa1, 1), SlideGuide::Axis::Vertical, 960}};
    return slide;
}

TEST(SlideFollowingTheme, EachOwnValueOverridesTheTheme)
{
    const struct
    {
        const char* name;
        std::function<void(Slide&)> own;
    } cases[] = {
            {"transition only",
             [](Slide& s) {
                 s.transition = TransitionSettings::crossfade(0.5);
             }},
            {"background",
             [](Slide& s) {
                 s.background = Background::color(RGBAColor::black());
             }},
            {"named layout",
             [](Slide& s) {
                 s.layout = SlideLayout::named(LayoutID::titleLeft());
             }},
            {"custom layout",
             [](Slide& s) {
                 s.layout = SlideLayout::custom();
             }},
            // Equal to the theme's value or not, an override is an override.
            {"text colour override",
             [](Slide& s) {
                 s.overrides.textColor = RGBAColor::white();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide = plainSlide();
        c.own(slide);
        EXPECT_TRUE(slide.overridesTheme());
        // Comparing whole slides shows two things at once: the value set by the case is gone, and
        // nothing else was lost with it.
        EXPECT_EQ(slide.followingTheme(), plainSlide());
        EXPECT_FALSE(slide.followingTheme().overridesTheme());
    }
}

TEST(SlideFollowingTheme, ContentLayersAndNotesAreNoOverride)
{
    const Slide slide = plainSlide();
    EXPECT_FALSE(slide.overridesTheme());
    EXPECT_EQ(slide.followingTheme(), slide);
}

TEST(SlideFollowingTheme, FollowingThemeKeepsLayersAsTheyAre)
{
    Slide slide = plainSlide();
    slide.layout = SlideLayout::custom(LayoutID::titleLeft());
    // A hand-set frame belongs to the layer, so it stays even though the custom layout falls back
    // to themeDefault.
    slide.layers.first().frame = SlideRect{10, 20, 300, 400};
    slide.overrides.legibility = LegibilityTreatment::Scrim;

    const Slide following = slide.followingTheme();
    EXPECT_EQ(following.layout, SlideLayout::themeDefault());
    EXPECT_TRUE(following.overrides.isEmpty());
    EXPECT_EQ(following.layers, slide.layers);
    EXPECT_EQ(following.id, slide.id);
    EXPECT_EQ(following.guides, slide.guides);
}

} // namespace
} // namespace qm
