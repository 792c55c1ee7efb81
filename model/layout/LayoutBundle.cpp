#include "model/layout/LayoutBundle.h"

#include <mutex>

// Resources compiled into a static library are dropped by the linker unless something
// refers to their initialiser; without this the catalogue would be silently empty.
// Q_INIT_RESOURCE declares that initialiser, so it must stay outside any namespace.
static void initLayoutResources()
{
    Q_INIT_RESOURCE(layouts);
}

namespace qm {

const ResourceFolder& LayoutBundle::model()
{
    static std::once_flag once;
    std::call_once(once, initLayoutResources);
    static const QtResourceFolder folder(QStringLiteral(":/model/Layouts"));
    return folder;
}

} // namespace qm
