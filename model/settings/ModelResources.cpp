/*
 * Finds the folder of built-in resources by testing the candidates in order, and ends the process
 * when none of them is a folder.
 */
#include "model/settings/ModelResources.h"

#include <QFileInfo>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace qm::ModelResources {

QString bundleName()
{
    return u"QuillmereKit_QuillmereModel"_s;
}

QStringList candidates()
{
    return {u":/model"_s};
}

std::optional<QString> firstExistingFolder(const QStringList& folders)
{
    for (const QString& candidate : folders) {
        if (QFileInfo(candidate).isDir()) {
            return candidate;
        }
    }
    return std::nullopt;
}

QString requireFolder(const QStringList& folders)
{
    auto result = firstExistingFolder(folders);
    if (!result) {
        qFatal("unable to find bundle named %s", qPrintable(bundleName()));
    }
    return *result;
}

const QString& folder()
{
    // The static is initialised on the first call, once even with several threads, so later calls
    // return the same string without touching the file system.
    static const QString found = requireFolder(candidates());
    return found;
}

} // namespace qm::ModelResources
