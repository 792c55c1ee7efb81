#pragma once

#include "model/core/LayoutID.h"
#include "model/core/SlideKind.h"
#include "model/layout/LayoutBundle.h"
#include "model/layout/LayoutDefinition.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <expected>
#include <optional>
#include <variant>

namespace qm {

// The closed catalogue of layouts, one JSON file per identifier of LayoutID::builtIn
// in the folder "Layouts" of the model's resources. A file that fails is skipped with
// a log line; nothing here stops the program.
namespace BuiltInLayouts {

// Why a layout file was not accepted. `file` is the name with its extension.
struct LoadError
{
    struct MissingLayoutsFolder
    {
        friend bool operator==(const MissingLayoutsFolder&, const MissingLayoutsFolder&) = default;
    };
    // `reason` is the reading or decoding error's text.
    struct Undecodable
    {
        QString file;
        QString reason;
        friend bool operator==(const Undecodable&, const Undecodable&) = default;
    };
    struct Invalid
    {
        QString file;
        QList<LayoutDefinition::ValidationIssue> issues;
        friend bool operator==(const Invalid&, const Invalid&) = default;
    };
    // An earlier file already gave this identifier.
    struct DuplicateID
    {
        QString file;
        LayoutID id;
        friend bool operator==(const DuplicateID&, const DuplicateID&) = default;
    };
    // The file's name without extension is not the identifier.
    struct Misnamed
    {
        QString file;
        LayoutID id;
        friend bool operator==(const Misnamed&, const Misnamed&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<MissingLayoutsFolder, Undecodable, Invalid, DuplicateID, Misnamed> value;

    friend bool operator==(const LoadError&, const LoadError&) = default;
};

struct LoadResult
{
    QList<LayoutDefinition> definitions; // in acceptance order
    QList<LoadError> errors;             // in the order they arose
};

// The catalogue, read from the model's resources on first use (once, even when
// several threads ask together) and the same for the rest of the process: by kind,
// and within a kind in the order of LayoutID::builtIn. Thread-safe.
[[nodiscard]] const QList<LayoutDefinition>& all();
[[nodiscard]] std::optional<LayoutDefinition> definition(const LayoutID& id);
// Always empty for blank.
[[nodiscard]] QList<LayoutDefinition> definitions(SlideKind kind);

// Reads the folder afresh and fails with its first error; the definitions come in
// file-name order. Logs nothing.
[[nodiscard]] std::expected<QList<LayoutDefinition>, LoadError> load(
        const ResourceFolder& bundle = LayoutBundle::model());
// Reads every ".json" entry of the folder (exact letter case), in code-point order of
// the file names, and keeps each valid, unique and correctly named definition.
[[nodiscard]] LoadResult loadLayouts(const ResourceFolder& bundle);
// What `all` is made of: reads the bundle, logs each error and each catalogue entry
// left without a definition, and orders the rest by the catalogue.
[[nodiscard]] QList<LayoutDefinition> buildCatalogue(const ResourceFolder& bundle);

[[nodiscard]] size_t qHash(const LoadError& error, size_t seed = 0);

// The error's name and payload with its labels, as the load log shows it:
// misnamed(file: "a.json", "text.body.top").
[[nodiscard]] QString describe(const LoadError& error);

} // namespace BuiltInLayouts

} // namespace qm
