#include "model/core/ModelLog.h"

#include <QSet>

#include <mutex>

namespace qm {

const QLoggingCategory& themesLog()
{
    static const QLoggingCategory category("com.marrowvale.quillmere.themes");
    return category;
}

const QLoggingCategory& layoutsLog()
{
    static const QLoggingCategory category("com.marrowvale.quillmere.layouts");
    return category;
}

void logMissingTheme(const ModelID<Theme>& theme, QStringView referrer)
{
    // Once per process by design: a missing theme is looked up on every render.
    static std::mutex mutex;
    static QSet<ModelID<Theme>> reported;
    {
        const std::lock_guard lock(mutex);
        if (reported.contains(theme)) {
            return;
        }
        reported.insert(theme);
    }
    qCCritical(themesLog).noquote() << QStringLiteral("Theme %1 used by %2 is missing").arg(theme.description(), referrer);
}

} // namespace qm
