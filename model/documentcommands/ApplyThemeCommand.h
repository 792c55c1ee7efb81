#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/documentcommands/ThemeChangeSummary.h"
#include "model/theme/Theme.h"

#include <QHashFunctions>
#include <QString>

#include <expected>
#include <optional>
#include <variant>

namespace qm {

// The one edit through which a presentation changes its themes: its own theme, one
// group's theme, or an embedded theme replaced by an edited version of it.
struct ApplyThemeCommand final : PresentationCommand
{
    struct Change
    {
        struct PresentationTheme
        {
            Theme theme;
            friend bool operator==(const PresentationTheme&, const PresentationTheme&) = default;
        };
        // No theme: the group follows the presentation theme again.
        struct GroupTheme
        {
            ModelID<SlideGroup> groupID;
            std::optional<Theme> theme;
            friend bool operator==(const GroupTheme&, const GroupTheme&) = default;
        };
        // Replaces the theme wherever the presentation uses it.
        struct EditTheme
        {
            ModelID<Theme> themeID;
            Theme theme;
            friend bool operator==(const EditTheme&, const EditTheme&) = default;
        };

        std::variant<PresentationTheme, GroupTheme, EditTheme> value;

        [[nodiscard]] static Change presentationTheme(Theme theme)
        {
            return {PresentationTheme{std::move(theme)}};
        }
        [[nodiscard]] static Change groupTheme(const ModelID<SlideGroup>& group, std::optional<Theme> theme)
        {
            return {GroupTheme{group, std::move(theme)}};
        }
        [[nodiscard]] static Change editTheme(const ModelID<Theme>& old, Theme edited)
        {
            return {EditTheme{old, std::move(edited)}};
        }

        friend bool operator==(const Change&, const Change&) = default;
    };

    Change change;

    explicit ApplyThemeCommand(Change what)
        : change(std::move(what))
    {}

    // "Apply Theme", "Apply Theme to Group", "Use Presentation Theme for Group" or
    // "Edit Theme".
    [[nodiscard]] QString name() const override;
    // `valueOutOfRange` for a theme holding a number that could not be saved, then
    // `groupNotFound` for a group that is not a top-level group. Reports the restyled
    // slides, not those that keep their own look.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

    // What applying would report, worked out on a copy; fails as `apply` would.
    [[nodiscard]] std::expected<ThemeChangeSummary, PresentationEditError> summary(
            const Presentation& presentation) const;

private:
    [[nodiscard]] std::expected<ThemeChangeSummary, PresentationEditError> applyWithSummary(
            Presentation& presentation) const;
};

[[nodiscard]] size_t qHash(const ApplyThemeCommand::Change& change, size_t seed = 0);

} // namespace qm
