#pragma once

#include "model/core/ModelID.h"
#include "model/styling/ThemeBundle.h"
#include "model/theme/Theme.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <expected>
#include <optional>
#include <variant>

namespace qm {

// The read-only themes that come with the program, read once per process from the
// model's resources. Clean is always among them: when no valid file provides it, a
// Clean theme built in code stands in.
namespace BuiltInThemes {

// The fixed identifiers besides Clean (`ModelID<Theme>::clean()`): fifteen zero bytes
// and then 2 to 7.
[[nodiscard]] ModelID<Theme> quietID();
[[nodiscard]] ModelID<Theme> statementID();
[[nodiscard]] ModelID<Theme> reverentID();
[[nodiscard]] ModelID<Theme> cinematicID();
[[nodiscard]] ModelID<Theme> grainID();
[[nodiscard]] ModelID<Theme> linenID();

// Why one theme file was not taken. Carries no user-facing text.
struct LoadError
{
    // The file cannot be read, or does not decode as a theme.
    struct Undecodable
    {
        QString file;
        QString reason;
        friend bool operator==(const Undecodable&, const Undecodable&) = default;
    };
    struct Invalid
    {
        QString file;
        QList<Theme::ValidationIssue> issues;
        friend bool operator==(const Invalid&, const Invalid&) = default;
    };
    // An earlier file (by name) already gave a theme this identifier.
    struct DuplicateID
    {
        QString file;
        ModelID<Theme> id;
        friend bool operator==(const DuplicateID&, const DuplicateID&) = default;
    };
    struct MissingThemesFolder
    {
        friend bool operator==(const MissingThemesFolder&, const MissingThemesFolder&) = default;
    };

    std::variant<Undecodable, Invalid, DuplicateID, MissingThemesFolder> value;

    friend bool operator==(const LoadError&, const LoadError&) = default;
};

[[nodiscard]] size_t qHash(const LoadError& error, size_t seed = 0);
// The case name and its values, for the log.
[[nodiscard]] QString describe(const LoadError& error);

struct LoadResult
{
    QList<Theme> themes;     // in file-name order
    QList<LoadError> errors; // in the order they arose
};

// The Clean theme defined in code, built once.
[[nodiscard]] const Theme& fallbackClean();

// The built-in themes of this process: read and logged on first use, never again.
// Thread-safe; never empty.
[[nodiscard]] const QList<Theme>& all();
// The built-in theme with the Clean identifier, or the fallback.
[[nodiscard]] const Theme& clean();
// The first built-in theme with the identifier; null when there is none. Points into
// `all()`, which lives for the process.
[[nodiscard]] const Theme* find(const ModelID<Theme>& id);
[[nodiscard]] std::optional<Theme> theme(const ModelID<Theme>& id);
[[nodiscard]] bool contains(const ModelID<Theme>& id);
// Only the identifier counts: an edited copy that keeps a built-in identifier is built in.
[[nodiscard]] bool isBuiltIn(const Theme& theme);

// Reads the theme files anew (the model's resources unless told otherwise); the first
// error of any file fails it. Does not touch `all()`.
[[nodiscard]] std::expected<QList<Theme>, LoadError> load(const ResourceFolder& bundle = ThemeBundle::model());
// Reads every ".json" entry of the bundle's "Themes" folder in file-name order and keeps
// each theme that decodes, validates and has a new identifier. Never fails as a whole.
[[nodiscard]] LoadResult loadThemes(const ResourceFolder& bundle);

// The list `all()` is made of: logs each error, and puts the fallback Clean theme in
// front when no theme taken has the Clean identifier.
[[nodiscard]] QList<Theme> assemble(const LoadResult& result);

} // namespace BuiltInThemes

} // namespace qm
