#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

// Where the model's built-in resources (themes, layouts) are. They are compiled into
// the model as Qt resources, so the same folder serves the program and both preview
// extensions.
namespace ModelResources {

// The name the fatal message gives a missing resource folder.
[[nodiscard]] QString bundleName();

// The folders tried, in order.
[[nodiscard]] QStringList candidates();

// The first candidate that is an existing folder.
[[nodiscard]] std::optional<QString> firstExistingFolder(const QStringList& candidates);

// The first existing candidate. Without one the installation is broken: the process
// stops with "unable to find bundle named QuillmereKit_QuillmereModel".
[[nodiscard]] QString requireFolder(const QStringList& candidates);

// The resource folder among `candidates()`, found once per process.
[[nodiscard]] const QString& folder();

} // namespace ModelResources

} // namespace qm
