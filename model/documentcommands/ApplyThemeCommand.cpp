/*
 * Changes which themes a presentation uses and keeps its embedded themes in step. Both apply() and
 * summary() go through applyWithSummary(), the latter on a copy. That method checks the incoming
 * theme, moves the references, embeds the theme, drops themes no longer referenced, refreshes the
 * layouts and compares the result with a copy taken at the start. The failures it reports itself
 * are returned before it changes anything.
 */
#include "model/documentcommands/ApplyThemeCommand.h"

#include "model/commands/CommandSteps.h"
#include "model/documentcommands/DocumentSteps.h"
#include "model/layout/LayoutEngine.h"
#include "model/styling/PresentationThemes.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using Change = ApplyThemeCommand::Change;

// The theme the change would store, if any.
const Theme* incomingTheme(const Change& change)
{
    // The result points into the change and lives only as long as it. It is null only when a
    // group's own theme is being cleared.
    if (const auto* presentationTheme = std::get_if<Change::PresentationTheme>(&change.value)) {
        return &presentationTheme->theme;
    }
    if (const auto* groupTheme = std::get_if<Change::GroupTheme>(&change.value)) {
        return groupTheme->theme ? &*groupTheme->theme : nullptr;
    }
    return &std::get<Change::EditTheme>(change.value).theme;
}

} // namespace

QString ApplyThemeCommand::name() const
{
    if (std::holds_alternative<Change::PresentationTheme>(change.value)) {
        return u"Apply Theme"_s;
    }
    if (const auto* groupTheme = std::get_if<Change::GroupTheme>(&change.value)) {
        return groupTheme->theme ? u"Apply Theme to Group"_s : u"Use Presentation Theme for Group"_s;
    }
    return u"Edit Theme"_s;
}

std::expected<ThemeChangeSummary, PresentationEditError> ApplyThemeCommand::applyWithSummary(
        Presentation& presentation) const
{
    // A number JSON cannot hold (not-a-number, an infinity) would leave the presentation
    // unsavable once the theme is embedded.
    if (const Theme* theme = incomingTheme(change)) {
        if (auto savable = CommandSteps::checkSavable(*theme, u"theme"); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }

    // Must be taken before the first change: the layout refresh and the summary both need the
    // earlier state.
    const Presentation earlier = presentation;
    if (const auto* presentationTheme = std::get_if<Change::PresentationTheme>(&change.value)) {
        presentation.themeID = presentationTheme->theme.id;
        PresentationThemes::embedThemeIfMissing(presentation, presentationTheme->theme);
    } else if (const auto* groupTheme = std::get_if<Change::GroupTheme>(&change.value)) {
        SlideGroup* group = DocumentSteps::findGroup(presentation, groupTheme->groupID);
        if (!group) {
            return std::unexpected(PresentationEditError::groupNotFound(groupTheme->groupID));
        }
        group->themeID = groupTheme->theme ? std::optional(groupTheme->theme->id) : std::nullopt;
        if (groupTheme->theme) {
            PresentationThemes::embedThemeIfMissing(presentation, *groupTheme->theme);
        }
    } else {
        const auto& edit = std::get<Change::EditTheme>(change.value);
        // Editing an unused theme counts as success with a default summary, not as an error.
        if (!PresentationThemes::referencedThemeIDs(presentation).contains(edit.themeID)) {
            // Nobody uses it: not even an embedded copy with that identifier changes.
            return ThemeChangeSummary{};
        }
        const ModelID<Theme>& newID = edit.theme.id;
        // References move first: when T1 is replaced by an edited theme T2, the presentation and
        // the groups on T1 go to T2, while a group on T3 or without a theme of its own stays as it
        // is.
        if (presentation.themeID == edit.themeID) {
            presentation.themeID = newID;
        }
        for (SlideNode& node : presentation.nodes) {
            auto* group = std::get_if<SlideGroup>(&node.value);
            if (group && group->themeID == edit.themeID) {
                group->themeID = newID;
            }
        }
        // Copies under both identifiers go, so no stale version with the new identifier is left
        // when the edited theme is embedded.
        presentation.themes.removeIf(
                [&](const Theme& theme) { return theme.id == edit.themeID || theme.id == newID; });
        PresentationThemes::embedThemeIfMissing(presentation, edit.theme);
    }

    // A theme just replaced leaves the document here.
    DocumentSteps::dropUnreferencedThemes(presentation);
    // Runs before the comparison below, so that layout changes are part of the state being
    // summarised.
    LayoutEngine::refreshThemeDefaultLayouts(presentation, earlier);
    return ThemeChangeSummary::between(earlier, presentation);
}

PresentationEditResult ApplyThemeCommand::apply(Presentation& presentation) const
{
    const Presentation earlier = presentation;
    auto summarised = applyWithSummary(presentation);
    if (!summarised) {
        return std::unexpected(std::move(summarised.error()));
    }
    PresentationChange result;
    result.slideIDs = summarised->updatedSlideIDs;
    // The whole documents are compared, since a change of theme can alter the presentation without
    // restyling a slide.
    result.presentationChanged = presentation != earlier;
    return result;
}

std::expected<ThemeChangeSummary, PresentationEditError> ApplyThemeCommand::summary(
        const Presentation& presentation) const
{
    Presentation copy = presentation;
    return applyWithSummary(copy);
}

size_t qHash(const ApplyThemeCommand::Change& change, size_t seed)
{
    // The index goes in first, so two kinds of change holding the same theme start from different
    // seeds. The global qualifier is needed because the overloads in this namespace hide the one
    // for plain integers.
    seed = ::qHash(change.value.index(), seed);
    if (const auto* presentationTheme = std::get_if<Change::PresentationTheme>(&change.value)) {
        return qHash(presentationTheme->theme, seed);
    }
    if (const auto* groupTheme = std::get_if<Change::GroupTheme>(&change.value)) {
        seed = qHashMulti(seed, groupTheme->groupID, groupTheme->theme.has_value());
        return groupTheme->theme ? qHash(*groupTheme->theme, seed) : seed;
    }
    const auto& edit = std::get<Change::EditTheme>(change.value);
    return qHashMulti(seed, edit.themeID, edit.theme);
}

} // namespace qm
