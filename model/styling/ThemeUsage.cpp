/*
 * Counts how a presentation uses one theme and words the counts as a single line. Both halves
 * judge use by the presentation's own theme and by the groups naming one, while the slide count
 * comes separately from PresentationThemes.
 */
#include "model/styling/ThemeUsage.h"

#include "model/styling/PresentationThemes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qm {

ThemeUsage ThemeUsage::of(const ModelID<Theme>& theme, const Presentation& presentation)
{
    ThemeUsage usage;
    usage.isPresentationTheme = presentation.themeID == theme;
    qint64 otherGroups = 0;
    for (const SlideNode& node : presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (!group || !group->themeID) {
            continue;
        }
        if (*group->themeID == theme) {
            ++usage.groupCount;
        } else {
            ++otherGroups;
        }
    }
    // With theme A on the presentation and groups naming A, B and C, groupCount is 1 and this is
    // 2; asked about B, it is 0.
    usage.otherGroupThemeCount = usage.isPresentationTheme ? otherGroups : 0;
    usage.slideCount = PresentationThemes::slideIDsUsingTheme(presentation, theme).size();
    return usage;
}

QString ThemeUsage::summary() const
{
    // The opposite of isUsed(), so slides reaching the theme through a fallback still give this
    // text.
    if (!isPresentationTheme && groupCount < 1) {
        return u"Not used"_s;
    }
    QStringList parts;
    if (isPresentationTheme) {
        parts.append(u"Presentation theme"_s);
    }
    if (groupCount >= 1) {
        parts.append(
                groupCount == 1 ? u"1 group uses it"_s : QString::number(groupCount) + u" groups use it"_s);
    }
    parts.append(
            slideCount == 1 ? u"1 slide follows it"_s : QString::number(slideCount) + u" slides follow it"_s);
    if (otherGroupThemeCount > 0) {
        parts.append(
                otherGroupThemeCount == 1
                        ? u"1 group uses its own theme"_s
                        : QString::number(otherGroupThemeCount) + u" groups use their own theme"_s);
    }
    return parts.join(u" \u00B7 "_s);
}

} // namespace qm
