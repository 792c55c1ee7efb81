#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace qm {

// Where the layout files are read from: the model's own resources in the program, a
// stand-in in tests.
class LayoutBundle
{
public:
    virtual ~LayoutBundle() = default;

    // The names of the direct entries of the folder "Layouts", hidden ones included;
    // no value when the bundle has no such folder or it cannot be listed.
    [[nodiscard]] virtual std::optional<QStringList> layoutsFolderEntries() const = 0;
    // The whole content of one entry of that folder, or why it cannot be read.
    [[nodiscard]] virtual std::expected<QByteArray, QString> readLayoutsEntry(const QString& name) const = 0;

    // The layouts compiled into the model, at ":/model/Layouts". Thread-safe.
    [[nodiscard]] static const LayoutBundle& model();
};

} // namespace qm
