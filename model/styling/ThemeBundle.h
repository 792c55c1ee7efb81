#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace qm {

// Where the built-in theme files are read from: the model's own resources in the
// program, a stand-in in tests.
class ThemeBundle
{
public:
    virtual ~ThemeBundle() = default;

    // The names of the direct entries of the folder "Themes", hidden ones included; no
    // value when the bundle has no such folder or it cannot be listed.
    [[nodiscard]] virtual std::optional<QStringList> themesFolderEntries() const = 0;
    // The whole content of one entry of that folder, or why it cannot be read.
    [[nodiscard]] virtual std::expected<QByteArray, QString> readThemesEntry(const QString& name) const = 0;

    // The themes compiled into the model, at ":/model/Themes". Thread-safe.
    [[nodiscard]] static const ThemeBundle& model();
};

} // namespace qm
