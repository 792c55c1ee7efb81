#include "model/styling/ThemeBundle.h"

#include <mutex>

// Resources compiled into a static library are dropped by the linker unless something
// refers to their initialiser; without this the built-in list would silently hold only
// the fallback Clean theme. Q_INIT_RESOURCE declares that initialiser, so it must stay
// outside any namespace.
static void initThemeResources()
{
    Q_INIT_RESOURCE(builtin_themes);
}

namespace qm {

const ResourceFolder& ThemeBundle::model()
{
    static std::once_flag once;
    std::call_once(once, initThemeResources);
    static const QtResourceFolder folder(QStringLiteral(":/model/Themes"));
    return folder;
}

} // namespace qm
