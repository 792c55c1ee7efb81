/*
 * Turns the screen setup and the connected displays into an output plan. It first settles which
 * display is the operator's and pairs remembered screens with displays, since the later steps
 * depend on both. Audience outputs are chosen next, by the default rule when the setup is empty,
 * and then the stage display. The summary rows come last because they describe those choices:
 * audience screens first, then the windowed audience screen, then the stage display.
 */
#include "model/screens/ScreenResolver.h"

#include "model/screens/ScreenMatcher.h"

using namespace Qt::StringLiterals;

namespace qm {

std::optional<DisplayDescriptor> detail::findOperatorDisplay(
        const QList<DisplayDescriptor>& displays,
        std::optional<DisplayID> operatorDisplay)
{
    if (operatorDisplay) {
        for (const DisplayDescriptor& display : displays) {
            if (display.id == *operatorDisplay) {
                return display;
            }
        }
    }
    // Reached also when a requested display is not connected. If no display is main either, the
    // result is empty and no display is excluded as the operator's.
    for (const DisplayDescriptor& display : displays) {
        if (display.isMain) {
            return display;
        }
    }
    return std::nullopt;
}

namespace ScreenResolver {

QString windowedAudienceName()
{
    return u"Windowed audience screen"_s;
}

QString stageDisplayName()
{
    return u"Stage Display"_s;
}

namespace {

bool isOperator(const DisplayDescriptor& display, const std::optional<DisplayDescriptor>& operatorDisplay)
{
    // Compares identifiers only, so other differences in the descriptors do not matter; with no
    // operator display the answer is false.
    return operatorDisplay && operatorDisplay->id == display.id;
}

ScreensSummary::Entry row(
        const ScreenMatch& match,
        ScreensSummary::Role role,
        const std::optional<DisplayDescriptor>& operatorDisplay)
{
    // Details of the connected display win over the remembered ones, which serve only while it is
    // absent.
    const QString cleanedName = match.display ? match.display->name() : match.screen.name();
    const DisplayConnection connection = match.display ? match.display->connection : match.screen.connection;
    return ScreensSummary::Entry{
            .name = role == ScreensSummary::Role::StageDisplay ? stageDisplayName() : cleanedName,
            .role = role,
            .connection = summaryConnection(connection),
            .isConnected = match.display.has_value(),
            .displayName = cleanedName,
            .isOperatorScreen = match.display && isOperator(*match.display, operatorDisplay),
    };
}

ScreensSummary::Entry windowedRow(const QString& name, ScreensSummary::Role role)
{
    return ScreensSummary::Entry{
            .name = name,
            .role = role,
            .connection = ScreensSummary::Connection::Windowed,
            .isConnected = true,
            .displayName = std::nullopt,
            .isOperatorScreen = false,
    };
}

} // namespace

ScreenResolution resolve(
        const ScreenSetup& setup,
        const QList<DisplayDescriptor>& displays,
        std::optional<DisplayID> operatorDisplay)
{
    ScreenResolution result;
    result.operatorDisplay = detail::findOperatorDisplay(displays, operatorDisplay);
    result.matches = ScreenMatcher::match(setup, displays);
    // Captures the result by reference, so the operator display must be set before the first call.
    const auto isFree = [&](const DisplayDescriptor& display) {
        return !isOperator(display, result.operatorDisplay) && !display.isMirror();
    };

    const bool useDefaultRule = setup.isEmpty();
    result.usedDefaultRule = useDefaultRule;
    if (useDefaultRule) {
        for (const DisplayDescriptor& display : displays) {
            if (isFree(display)) {
                result.audienceDisplays.append(display);
            }
        }
        // With displays 1 (main), 2 and 3 (a mirror), and no operator display given, 1 is the
        // operator's and only 2 becomes an audience display, so no window opens. With display 1
        // alone the list is empty and the window stands in.
        result.opensWindowedAudienceScreen = result.audienceDisplays.isEmpty();
    } else {
        for (const ScreenMatch& match : result.matches) {
            if (match.screen.role == ScreenRole::Audience && match.display && isFree(*match.display)) {
                result.audienceDisplays.append(*match.display);
            }
        }
        // Here the setup alone decides: losing every audience display does not open a window by
        // itself.
        result.opensWindowedAudienceScreen = setup.usesWindowedAudienceScreen;
    }

    const ScreenMatch* stageMatch = nullptr;
    for (const ScreenMatch& match : result.matches) {
        if (match.screen.role == ScreenRole::StageDisplay) {
            // This points into the result's match list, which must stay unmodified until the stage
            // row has been built.
            stageMatch = &match;
            break;
        }
    }
    // A windowed stage display takes precedence over a remembered one, even if that is connected
    // and free.
    if (setup.usesWindowedStageDisplay()) {
        result.stageDisplay = StageDisplayDestination::windowed();
    } else if (stageMatch && stageMatch->display && isFree(*stageMatch->display)) {
        // Only the first remembered stage display is tried.
        result.stageDisplay = StageDisplayDestination::onDisplay(*stageMatch->display);
    } else {
        result.stageDisplay = StageDisplayDestination::none();
    }

    QList<ScreensSummary::Entry>& rows = result.summary.entries;
    if (useDefaultRule) {
        for (const DisplayDescriptor& display : result.audienceDisplays) {
            rows.append(ScreensSummary::Entry{
                    .name = display.name(),
                    .role = ScreensSummary::Role::Audience,
                    .connection = summaryConnection(display.connection),
                    .isConnected = true,
                    .displayName = display.name(),
                    .isOperatorScreen = false,
            });
        }
    } else {
        // Unconnected screens, and those left out as the operator's display or a
        // mirror, are listed too.
        for (const ScreenMatch& match : result.matches) {
            if (match.screen.role == ScreenRole::Audience) {
                rows.append(row(match, ScreensSummary::Role::Audience, result.operatorDisplay));
            }
        }
    }
    if (result.opensWindowedAudienceScreen) {
        rows.append(windowedRow(windowedAudienceName(), ScreensSummary::Role::Audience));
    }
    // At most one stage row is added. A remembered stage display is listed even when it is
    // disconnected or not free, so a row here does not mean that the stage output is in use.
    if (stageMatch) {
        rows.append(row(*stageMatch, ScreensSummary::Role::StageDisplay, result.operatorDisplay));
    } else if (setup.usesWindowedStageDisplay()) {
        rows.append(windowedRow(stageDisplayName(), ScreensSummary::Role::StageDisplay));
    }
    return result;
}

} // namespace ScreenResolver

} // namespace qm
