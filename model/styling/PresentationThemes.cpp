/*
 * Answers which theme applies in a presentation and maintains the theme copies the presentation
 * carries. Lookups go through find(), which tries the embedded copies before the built-in list, so
 * an embedded theme shadows a built-in one with the same identifier. presentationTheme() and
 * themeInEffect() add the fallbacks on top of it, while one shared walk over the nodes feeds the
 * slide queries. Returned pointers and references may lead into the presentation's own theme list,
 * so they must not be used after that list changes.
 */
#include "model/styling/PresentationThemes.h"

#include "model/core/ModelLog.h"
#include "model/styling/BuiltInThemes.h"
#include "model/styling/ThemeLibrary.h"

using namespace Qt::StringLiterals;

namespace qm::PresentationThemes {

namespace {

const Theme* findEmbedded(const Presentation& presentation, const ModelID<Theme>& id)
{
    for (const Theme& theme : presentation.themes) {
        if (theme.id == id) {
            return &theme;
        }
    }
    return nullptr;
}

// The visitor gets the theme identifier just as the group stores it. Nothing is looked up here, so
// a missing theme shows only once a caller resolves it. A node that is neither a slide nor a group
// is passed over.
template<class Visit>
void forEachSlideWithGroupTheme(const Presentation& presentation, Visit visit)
{
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            visit(*slide, std::optional<ModelID<Theme>>());
        } else if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            for (const Slide& grouped : group->slides) {
                visit(grouped, group->themeID);
            }
        }
    }
}

} // namespace

const Theme* find(const Presentation& presentation, const ModelID<Theme>& id)
{
    if (const Theme* embedded = findEmbedded(presentation, id)) {
        return embedded;
    }
    return BuiltInThemes::find(id);
}

std::optional<Theme> theme(const Presentation& presentation, const ModelID<Theme>& id)
{
    if (const Theme* found = find(presentation, id)) {
        return *found;
    }
    return std::nullopt;
}

const Theme& presentationTheme(const Presentation& presentation)
{
    if (const Theme* found = find(presentation, presentation.themeID)) {
        return *found;
    }
    logMissingTheme(presentation.themeID, u"the presentation");
    return BuiltInThemes::clean();
}

ThemeInEffect themeInEffect(
        const Presentation& presentation,
        const std::optional<ModelID<Theme>>& groupThemeID)
{
    // Only a group theme that was found yields the source Group. A failed lookup falls through, so
    // the group's slides are treated like top-level ones, source included.
    if (groupThemeID) {
        if (const Theme* group = find(presentation, *groupThemeID)) {
            return {group, StyleSource::Group};
        }
        logMissingTheme(*groupThemeID, u"a group");
    }
    return {&presentationTheme(presentation), StyleSource::Presentation};
}

QList<SlideWithGroupTheme> slidesWithGroupThemeIDs(const Presentation& presentation)
{
    QList<SlideWithGroupTheme> pairs;
    forEachSlideWithGroupTheme(
            presentation,
            [&](const Slide& slide, const std::optional<ModelID<Theme>>& themeID) {
                pairs.append(SlideWithGroupTheme{slide, themeID});
            });
    return pairs;
}

QHash<ModelID<Slide>, std::optional<ModelID<Theme>>> groupThemeIDsBySlideID(const Presentation& presentation)
{
    QHash<ModelID<Slide>, std::optional<ModelID<Theme>>> map;
    forEachSlideWithGroupTheme(
            presentation,
            [&](const Slide& slide, const std::optional<ModelID<Theme>>& themeID) {
                // QHash::insert() would replace the earlier entry, so this check is what keeps the
                // first one.
                if (!map.contains(slide.id)) {
                    map.insert(slide.id, themeID);
                }
            });
    return map;
}

QList<ModelID<Theme>> referencedThemeIDs(const Presentation& presentation)
{
    QList<ModelID<Theme>> ids{presentation.themeID};
    for (const SlideNode& node : presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (group && group->themeID && !ids.contains(*group->themeID)) {
            ids.append(*group->themeID);
        }
    }
    return ids;
}

void embedThemeIfMissing(Presentation& presentation, const Theme& theme)
{
    if (!findEmbedded(presentation, theme.id)) {
        presentation.themes.append(theme);
    }
}

void embedReferencedThemes(Presentation& presentation, const ThemeLibrary& library)
{
    // Collected in a separate list because findEmbedded() still reads the old one during the loop;
    // the assignment at the end then drops embedded themes that nothing references.
    QList<Theme> themes;
    for (const ModelID<Theme>& id : referencedThemeIDs(presentation)) {
        if (const Theme* embedded = findEmbedded(presentation, id)) {
            themes.append(*embedded);
        } else if (std::optional<Theme> held = library.theme(id)) {
            themes.append(std::move(*held));
        }
    }
    presentation.themes = std::move(themes);
}

QSet<ModelID<Slide>> slideIDsUsingTheme(const Presentation& presentation, const ModelID<Theme>& id)
{
    // Only the theme choice of the resolution matters here, with its fallbacks and log
    // lines; the rest of the style is not built.
    QSet<ModelID<Slide>> ids;
    forEachSlideWithGroupTheme(
            presentation,
            [&](const Slide& slide, const std::optional<ModelID<Theme>>& themeID) {
                // A slide whose group names a missing theme counts for the presentation's theme,
                // and for the built-in Clean one when that is missing too.
                if (themeInEffect(presentation, themeID).theme->id == id) {
                    ids.insert(slide.id);
                }
            });
    return ids;
}

} // namespace qm::PresentationThemes
