/*
 * Turns a fixed list of hex texts into colours on the first call and hands out the same list by
 * reference from then on.
 */
#include "model/settings/ColorPresets.h"

namespace qm {

const QList<RGBAColor>& colorPresets()
{
    static const QList<RGBAColor> presets = [] {
        const QStringView texts[] = {
                u"#FFFFFF", u"#F4F1EA", u"#E0E0E0", u"#BDBDBD", u"#9E9E9E", u"#757575",
                u"#616161", u"#424242", u"#2B2B2B", u"#1A1A1A", u"#0F0F1A", u"#000000",
                u"#E5484D", u"#F76B15", u"#FFC53D", u"#FFE629", u"#BDEE63", u"#46A758",
                u"#12A594", u"#00A2C7", u"#0090FF", u"#3E63DD", u"#6E56CF", u"#D6409F",
        };
        QList<RGBAColor> colors;
        for (QStringView text : texts) {
            // A text that does not parse is skipped, so a mistyped entry would shorten the palette
            // without an error.
            if (auto color = RGBAColor::parseHex(text, 1)) {
                colors.append(*color);
            }
        }
        return colors;
    }();
    return presets;
}

} // namespace qm
