#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace qm {

// A folder of built-in files: the model's own resources in the program, a stand-in in
// tests.
class ResourceFolder
{
public:
    virtual ~ResourceFolder() = default;

    // The names of the folder's direct entries, hidden ones included, in the order the
    // folder lists them; no value when there is no such folder or it cannot be listed.
    [[nodiscard]] virtual std::optional<QStringList> entries() const = 0;
    // The whole content of one entry, or why it cannot be read.
    [[nodiscard]] virtual std::expected<QByteArray, QString> read(const QString& name) const = 0;
};

// A folder of the Qt resource system, such as ":/model/Layouts".
class QtResourceFolder final : public ResourceFolder
{
public:
    explicit QtResourceFolder(QString path)
        : m_path(std::move(path))
    {
    }

    [[nodiscard]] std::optional<QStringList> entries() const override;
    [[nodiscard]] std::expected<QByteArray, QString> read(const QString& name) const override;

private:
    QString m_path;
};

} // namespace qm
