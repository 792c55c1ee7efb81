/*
 * Pins down the arithmetic of a gradient, its editing and its JSON form. Stops stay in the order
 * they were stored. Looking up a colour goes by location, while adding and removing act on the
 * stored list, so many rows keep stops out of order to tell the two apart. Most tests run a table
 * through one loop and name the row in the trace, so a new case usually needs only a new row.
 */
#include "model/theme/ColorGradient.h"

#include "model/tests/theme/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using themetest::path;

const RGBAColor kBlack = RGBAColor::black();
const RGBAColor kWhite = RGBAColor::white();
// Red and blue have no colour channel in common, so a mix of them shows how much came from each.
const RGBAColor kRed{1, 0, 0, 1};
const RGBAColor kBlue{0, 0, 1, 1};

ColorGradient gradient(QList<GradientStop> stops, double angle = 0)
{
    return ColorGradient{std::move(stops), angle};
}

TEST(ColorGradient, ColorAtALocation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Outside the stops the nearest end colour holds. Between two stops the mix is linear within
    // that pair: 0.75 lies halfway from white at 0.5 to red at 1, which gives {1, 0.5, 0.5}. Where
    // two stops share 0.5, that exact location takes the earlier one, red, while 0.75 mixes from
    // the later one, blue, halfway to white. A location that is not a number gets the last stop.
    const struct
    {
        const char* name;
        ColorGradient gradient;
        double location;
        RGBAColor expected;
    } cases[] = {
            {"no stops", gradient({}), 0.5, kBlack},
            {"one stop", gradient({{kRed, 0.3}}), 0.9, kRed},
            {"before the first", gradient({{kRed, 0.2}, {kBlue, 0.8}}), 0.1, kRed},
            {"at the first", gradient({{kRed, 0.2}, {kBlue, 0.8}}), 0.2, kRed},
            {"after the last", gradient({{kRed, 0.2}, {kBlue, 0.8}}), 1.5, kBlue},
            {"quarter way", gradient({{kBlack, 0}, {kWhite, 1}}), 0.25, {0.25, 0.25, 0.25, 1}},
            {"quarter way, stops unsorted",
             gradient({{kWhite, 1}, {kBlack, 0}}),
             0.25,
             {0.25, 0.25, 0.25, 1}},
            {"second pair", gradient({{kBlack, 0}, {kWhite, 0.5}, {kRed, 1}}), 0.75, {1, 0.5, 0.5, 1}},
            {"alpha too", gradient({{{0, 0, 0, 0}, 0}, {kBlack, 1}}), 0.5, {0, 0, 0, 0.5}},
            {"hard edge takes the earlier stop",
             gradient({{kBlack, 0}, {kRed, 0.5}, {kBlue, 0.5}, {kWhite, 1}}),
             0.5,
             kRed},
            {"past a hard edge starts from the later stop",
             gradient({{kBlack, 0}, {kRed, 0.5}, {kBlue, 0.5}, {kWhite, 1}}),
             0.75,
             {0.5, 0.5, 1, 1}},
            {"location not a number", gradient({{kRed, 0}, {kBlue, 1}}), nan, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RGBAColor color = c.gradient.color(c.location);
        EXPECT_DOUBLE_EQ(color.red, c.expected.red);
        EXPECT_DOUBLE_EQ(color.green, c.expected.green);
        EXPECT_DOUBLE_EQ(color.blue, c.expected.blue);
        EXPECT_DOUBLE_EQ(color.alpha, c.expected.alpha);
    }
}

TEST(ColorGradient, SortedStopsAreStableAndPutUnnumberedLocationsLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Blue and red share 0.5 with blue stored first, so an unstable sort could swap them. The stop
    // without a usable number is stored second and has to move to the end.
    const ColorGradient g = gradient({{kWhite, 1}, {kRed, nan}, {kBlue, 0.5}, {kBlack, 0}, {kRed, 0.5}});
    const QList<GradientStop> sorted = g.sortedStops();
    ASSERT_EQ(sorted.size(), 5);
    EXPECT_EQ(sorted[0], (GradientStop{kBlack, 0}));
    EXPECT_EQ(sorted[1], (GradientStop{kBlue, 0.5}));
    EXPECT_EQ(sorted[2], (GradientStop{kRed, 0.5}));
    EXPECT_EQ(sorted[3], (GradientStop{kWhite, 1}));
    // NaN is not equal to itself, so comparing the whole stop, as above, would fail even when the
    // result is right.
    EXPECT_TRUE(std::isnan(sorted[4].location));
    // The stored order is untouched.
    EXPECT_EQ(g.stops.first(), (GradientStop{kWhite, 1}));
}

TEST(ColorGradient, AddStopFillsTheWidestGap)
{
    // The space from 0 to the first stop and from the last stop to 1 counts as a gap too. With
    // stops at 0 and 0.5 both gaps are 0.5 wide, so the first wins and the new stop lands at 0.25.
    // With stops at 0.6 and 1 the widest gap is 0 to 0.6, so it lands at 0.3 and takes the colour
    // of the first stop.
    const struct
    {
        const char* name;
        QList<GradientStop> stops;
        double location;
        RGBAColor color;
    } cases[] = {
            {"between the ends", {{kBlack, 0}, {kWhite, 1}}, 0.5, {0.5, 0.5, 0.5, 1}},
            {"tie goes to the first gap by location", {{kRed, 0.5}, {kBlue, 0}}, 0.25, {0.5, 0, 0.5, 1}},
            {"the same, stored in order", {{kBlue, 0}, {kRed, 0.5}}, 0.25, {0.5, 0, 0.5, 1}},
            {"room before the first stop", {{kRed, 0.6}, {kBlue, 1}}, 0.3, kRed},
            {"empty gradient", {}, 0.5, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColorGradient g = gradient(c.stops);
        // The new stop goes to the end of the stored list whatever its location, so indexes a
        // caller already holds stay valid. The returned index is therefore the old count.
        const qsizetype index = g.addStop();
        EXPECT_EQ(index, c.stops.size());
        ASSERT_EQ(g.stops.size(), c.stops.size() + 1);
        EXPECT_EQ(g.stops.mid(0, c.stops.size()), c.stops);
        EXPECT_DOUBLE_EQ(g.stops.last().location, c.location);
        EXPECT_EQ(g.stops.last().color, c.color);
    }
}

TEST(ColorGradient, RemoveStopKeepsTwoAndIgnoresBadIndexes)
{
    const QList<GradientStop> two = {{kBlack, 0}, {kWhite, 1}};
    const QList<GradientStop> three = {{kBlack, 0}, {kWhite, 1}, {kRed, 0.5}};
    // Indexes refer to stored order. In the list of three, index 1 is white at location 1,
    // although red at 0.5 would be second by location. An index outside the list changes nothing,
    // and neither does removing from a list of two.
    const struct
    {
        const char* name;
        QList<GradientStop> stops;
        qsizetype index;
        QList<GradientStop> expected;
    } cases[] = {
            {"never below two", two, 0, two},
            {"index equal to the count", three, 3, three},
            {"negative index", three, -1, three},
            {"index into stops, not by location", three, 1, {{kBlack, 0}, {kRed, 0.5}}},
            {"last stop", three, 2, two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The angle of 30 is there to show that removing a stop leaves it alone.
        ColorGradient g = gradient(c.stops, 30);
        g.removeStop(c.index);
        EXPECT_EQ(g, gradient(c.expected, 30));
    }
}

TEST(ColorGradient, PresetsInTheirFixedOrder)
{
    const struct
    {
        QString name;
        QStringList colors;
        double angle;
    } expected[] = {
            {u"Midnight"_s, {u"#0F0F1A"_s, u"#2B2450"_s}, 0},
            {u"Dusk"_s, {u"#120E24"_s, u"#3B2A6B"_s, u"#B5506F"_s}, 0},
            {u"Deep Sea"_s, {u"#04121F"_s, u"#0B3D5C"_s}, 45},
            {u"Ember"_s, {u"#140A06"_s, u"#5E200E"_s, u"#C4572A"_s}, 0},
            {u"Forest"_s, {u"#07130D"_s, u"#1F4D36"_s}, 135},
            {u"Slate"_s, {u"#1A1D24"_s, u"#3A4150"_s}, 90},
            {u"Gold"_s, {u"#2B1D0A"_s, u"#9C7128"_s}, 45},
            {u"Dawn"_s, {u"#F2C6A0"_s, u"#F4F1EA"_s}, 0},
    };
    const QList<GradientPreset>& presets = ColorGradient::presets();
    // Must stop the test on a mismatch, because the loop uses the preset's index to read the
    // expected table.
    ASSERT_EQ(presets.size(), std::size(expected));
    for (qsizetype i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE(i);
        const GradientPreset& preset = presets.at(i);
        EXPECT_EQ(preset.name, expected[i].name);
        EXPECT_EQ(preset.gradient.angle, expected[i].angle);
        QStringList colors;
        QList<double> locations;
        for (const GradientStop& stop : preset.gradient.stops) {
            // A colour that has no exact hex form becomes a word that matches no expected entry,
            // so the comparison below fails and shows which stop it was.
            colors.append(stop.color.exactHex().value_or(u"inexact"_s));
            locations.append(stop.location);
        }
        EXPECT_EQ(colors, expected[i].colors);
        // Stops are evenly spaced: two colours sit at 0 and 1, three at 0, 0.5 and 1.
        EXPECT_EQ(locations, colors.size() == 3 ? (QList<double>{0, 0.5, 1}) : (QList<double>{0, 1}));
    }
    // Each call must return the same list, not a copy, so references into it stay usable.
    EXPECT_EQ(&ColorGradient::presets(), &presets);
}

TEST(ColorGradient, JsonForm)
{
    // The second colour is half transparent, which makes it appear as an object of channels, while
    // opaque black is written as hex text.
    const ColorGradient g = gradient({{kBlack, 0}, {RGBAColor{1, 1, 1, 0.5}, 1}}, 45);
    EXPECT_EQ(
            themetest::compactJson(g),
            R"({"angle":45,"stops":[{"color":"#000000","location":0},)"
            R"({"color":{"alpha":0.5,"blue":1,"green":1,"red":1},"location":1}]})");
    EXPECT_EQ(themetest::roundTrip(g), g);
    // Nothing is refused here: one stop and locations out of range read as written.
    auto odd = decodeJson<ColorGradient>(R"({"stops":[{"color":"#FFF","location":-2}],"angle":720,"x":0})");
    ASSERT_TRUE(odd.has_value()) << themetest::text(odd.error());
    EXPECT_EQ(*odd, gradient({{kWhite, -2}}, 720));

    // In the row for the stop without a location the path names Index 1, so the first stop, with
    // its short "#000", was read without trouble. A bad hex text counts as corrupted data and not
    // as a wrong type, because it is a text as required.
    themetest::expectDecodeFailures<ColorGradient>({
            {"no angle", R"({"stops":[]})", Kind::KeyNotFound, path({u"angle"})},
            {"no stops", R"({"angle":0})", Kind::KeyNotFound, path({u"stops"})},
            {"stops not a list", R"({"stops":{},"angle":0})", Kind::TypeMismatch, path({u"stops"})},
            {"stop without location",
             R"({"stops":[{"color":"#000","location":0},{"color":"#FFF"}],"angle":0})",
             Kind::KeyNotFound,
             path({u"stops", u"Index 1", u"location"})},
            {"stop colour not hex",
             R"({"stops":[{"color":"#GG0000","location":0}],"angle":0})",
             Kind::DataCorrupted,
             path({u"stops", u"Index 0", u"color"})},
    });
}

TEST(ColorGradient, MixedColorClampsItsFraction)
{
    const RGBAColor from{1, 0, 0, 1};
    const RGBAColor to{0, 0, 1, 0};
    // A quarter of the way, red falls from 1 to 0.75, blue rises from 0 to 0.25, and alpha falls
    // from 1 to 0.75.
    EXPECT_EQ(from.mixed(to, 0.25), (RGBAColor{0.75, 0, 0.25, 0.75}));
    EXPECT_EQ(from.mixed(to, -1), from);
    EXPECT_EQ(from.mixed(to, 7), to);
    // Not a number acts like fraction 0 and keeps the starting colour. A gradient lookup treats
    // such a location the other way and takes the last stop.
    EXPECT_EQ(from.mixed(to, std::nan("")), from);
}

} // namespace
} // namespace qm
