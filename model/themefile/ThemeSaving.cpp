#include "model/themefile/ThemeSaving.h"

#include "model/documentcommands/ApplyThemeCommand.h"
#include "model/styling/PresentationThemes.h"

namespace qm::ThemeSaving {

qint64 slidesUpdatedBySaving(
        const Presentation& presentation,
        const Theme& edited,
        const ModelID<Theme>& themeID,
        const Theme& original)
{
    if (!PresentationThemes::referencedThemeIDs(presentation).contains(themeID)) {
        return 0;
    }
    if (edited == original) {
        // Saving would change nothing, but the editor still tells how many slides the
        // theme styles.
        return PresentationThemes::slideIDsUsingTheme(presentation, themeID).size();
    }
    const ApplyThemeCommand command(ApplyThemeCommand::Change::editTheme(themeID, edited));
    const auto summary = command.summary(presentation);
    if (!summary) {
        return 0;
    }
    return summary->updatedCount();
}

} // namespace qm::ThemeSaving
