#include "model/layout/LayoutBundle.h"

#include <QDir>
#include <QFile>

#include <mutex>

// Resources compiled into a static library are dropped by the linker unless something
// refers to their initialiser; without this the catalogue would be silently empty.
// Q_INIT_RESOURCE declares that initialiser, so it must stay outside any namespace.
static void initLayoutResources()
{
    Q_INIT_RESOURCE(layouts);
}

namespace qm {

namespace {

class ResourceLayoutBundle final : public LayoutBundle
{
public:
    explicit ResourceLayoutBundle(QString folder)
        : m_folder(std::move(folder))
    {}

    std::optional<QStringList> layoutsFolderEntries() const override
    {
        const QDir dir(m_folder);
        if (!dir.exists() || !dir.isReadable()) {
            return std::nullopt;
        }
        return dir.entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                QDir::NoSort);
    }

    std::expected<QByteArray, QString> readLayoutsEntry(const QString& name) const override
    {
        QFile file(m_folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) {
            return std::unexpected(file.errorString());
        }
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            return std::unexpected(file.errorString());
        }
        return bytes;
    }

private:
    QString m_folder;
};

} // namespace

const LayoutBundle& LayoutBundle::model()
{
    static std::once_flag once;
    std::call_once(once, initLayoutResources);
    static const ResourceLayoutBundle bundle(QStringLiteral(":/model/Layouts"));
    return bundle;
}

} // namespace qm
