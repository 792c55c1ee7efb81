#include "model/styling/ThemeBundle.h"

#include <QDir>
#include <QFile>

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

namespace {

class ResourceThemeBundle final : public ThemeBundle
{
public:
    explicit ResourceThemeBundle(QString folder)
        : m_folder(std::move(folder))
    {}

    std::optional<QStringList> themesFolderEntries() const override
    {
        const QDir dir(m_folder);
        if (!dir.exists() || !dir.isReadable()) {
            return std::nullopt;
        }
        return dir.entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                QDir::NoSort);
    }

    std::expected<QByteArray, QString> readThemesEntry(const QString& name) const override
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

const ThemeBundle& ThemeBundle::model()
{
    static std::once_flag once;
    std::call_once(once, initThemeResources);
    static const ResourceThemeBundle bundle(QStringLiteral(":/model/Themes"));
    return bundle;
}

} // namespace qm
