/*
 * Works out which slides a theme change restyled and words the result for the user. between
 * resolves each slide's style twice, under the old and the new presentation, and sorts the slide
 * into one of two sets or neither. message and toast only read the sizes of those sets.
 */
#include "model/documentcommands/ThemeChangeSummary.h"

#include "model/presentation/Slide.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/StyleResolution.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

QString updatedPhrase(qsizetype count)
{
    return u"Updated "_s + QString::number(count) + (count == 1 ? u" slide"_s : u" slides"_s);
}

QString keptPhrase(qsizetype count)
{
    if (count == 1) {
        return u"1 slide keeps its own look"_s;
    }
    return QString::number(count) + u" slides keep their own look"_s;
}

} // namespace

ThemeChangeSummary ThemeChangeSummary::between(const Presentation& before, const Presentation& after)
{
    // Group themes are looked up by slide, not by position, so a slide that moved between groups
    // is still compared with the group theme it had before.
    const auto groupThemesBefore = PresentationThemes::groupThemeIDsBySlideID(before);
    ThemeChangeSummary summary;
    for (const auto& [slide, groupThemeID] : PresentationThemes::slidesWithGroupThemeIDs(after)) {
        const auto groupThemeBefore = groupThemesBefore.constFind(slide.id);
        if (groupThemeBefore == groupThemesBefore.cend()) {
            continue;
        }
        // The slide as it is now, under the themes of then and of now.
        const auto changesLook = [&](const Slide& shown) {
            const ResolvedSlideStyle earlier =
                    StyleResolution::resolveWithGroupTheme(shown, *groupThemeBefore, before);
            const ResolvedSlideStyle later =
                    StyleResolution::resolveWithGroupTheme(shown, groupThemeID, after);
            // Both styles come from the same slide value, so an edit to the slide's own settings
            // between the two presentations does not count as a theme change.
            return !later.looksSame(earlier);
        };
        if (changesLook(slide)) {
            summary.updatedSlideIDs.insert(slide.id);
            continue;
        }
        const Slide bare = slide.followingTheme();
        // A slide with nothing of its own to strip equals its bare copy and would only repeat the
        // comparison that just found no difference. A slide whose bare copy does change is one
        // whose own settings hide the new theme.
        if (bare != slide && changesLook(bare)) {
            summary.keptOwnLookSlideIDs.insert(slide.id);
        }
    }
    return summary;
}

QString ThemeChangeSummary::message() const
{
    QStringList phrases;
    if (updatedCount() > 0) {
        phrases.append(updatedPhrase(updatedCount()));
    }
    if (keptOwnLookCount() > 0) {
        phrases.append(keptPhrase(keptOwnLookCount()));
    }
    // Reached with no phrases only when both sets are empty; with 0 updated and 2 kept, the
    // message is "2 slides keep their own look".
    if (phrases.isEmpty()) {
        return u"No slides changed"_s;
    }
    return phrases.join(u" \u00B7 "_s);
}

ThemeChangeSummary::Toast ThemeChangeSummary::toast(const QString& themeName) const
{
    Toast result;
    // Unlike message, this looks at the updated count alone: with 0 updated and 2 kept, it reads
    // "No slides changed" and the detail says "2 slides keep their own look".
    result.message = updatedCount() > 0
                             ? updatedPhrase(updatedCount()) + u" to \u2018"_s + themeName + u"\u2019"_s
                             : u"No slides changed"_s;
    if (keptOwnLookCount() > 0) {
        result.detail = keptPhrase(keptOwnLookCount());
    }
    return result;
}

size_t qHash(const ThemeChangeSummary& summary, size_t seed)
{
    return qHashMulti(seed, summary.updatedSlideIDs, summary.keptOwnLookSlideIDs);
}

} // namespace qm
