/*
 * Pins the palette from colorPresets() entry by entry, so a changed, missing or reordered color
 * fails here.
 */
#include "model/settings/ColorPresets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

TEST(ColorPresets, TwelveNeutralsThenTwelveHues)
{
    const QList<QString> expected = {
            u"#FFFFFF"_s, u"#F4F1EA"_s, u"#E0E0E0"_s, u"#BDBDBD"_s, u"#9E9E9E"_s, u"#757575"_s,
            u"#616161"_s, u"#424242"_s, u"#2B2B2B"_s, u"#1A1A1A"_s, u"#0F0F1A"_s, u"#000000"_s,
            u"#E5484D"_s, u"#F76B15"_s, u"#FFC53D"_s, u"#FFE629"_s, u"#BDEE63"_s, u"#46A758"_s,
            u"#12A594"_s, u"#00A2C7"_s, u"#0090FF"_s, u"#3E63DD"_s, u"#6E56CF"_s, u"#D6409F"_s,
    };
    const QList<RGBAColor>& presets = colorPresets();
    // Stops on a size mismatch, because the loop uses indexes of presets to read expected.
    ASSERT_EQ(presets.size(), expected.size());
    for (qsizetype i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE(expected[i].toStdString());
        // hex(true) puts the alpha byte last, so opaque #E5484D reads #E5484DFF.
        EXPECT_EQ(presets[i].hex(true), expected[i] + u"FF"_s);
        EXPECT_EQ(presets[i].alpha, 1.0);
    }
    // Equal addresses mean a second call returns the same list, not a rebuilt one.
    EXPECT_EQ(&colorPresets(), &presets);
}

} // namespace
} // namespace qm
