#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"
#include "model/theme/Theme.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <expected>
#include <optional>
#include <variant>

namespace qm {

struct ThemeLibraryError
{
    struct ThemeNotFound
    {
        ModelID<Theme> id;
        friend bool operator==(const ThemeNotFound&, const ThemeNotFound&) = default;
    };
    struct BuiltInThemeIsReadOnly
    {
        ModelID<Theme> id;
        friend bool operator==(const BuiltInThemeIsReadOnly&, const BuiltInThemeIsReadOnly&) = default;
    };

    std::variant<ThemeNotFound, BuiltInThemeIsReadOnly> value;

    [[nodiscard]] static ThemeLibraryError themeNotFound(const ModelID<Theme>& id)
    {
        return {ThemeNotFound{id}};
    }
    [[nodiscard]] static ThemeLibraryError builtInThemeIsReadOnly(const ModelID<Theme>& id)
    {
        return {BuiltInThemeIsReadOnly{id}};
    }

    friend bool operator==(const ThemeLibraryError&, const ThemeLibraryError&) = default;
};

[[nodiscard]] size_t qHash(const ThemeLibraryError& error, size_t seed = 0);

// The user's themes: the built-in ones, which can be used and copied but never changed
// or removed, and the personal ones. A value: the engine builds it from the library
// database, calls an operation and stores the theme the operation returns.
class ThemeLibrary final
{
public:
    // Where an imported theme goes.
    struct ImportPlacement
    {
        // The library holds exactly this theme already: use it, store nothing.
        struct Existing
        {
            Theme theme;
            friend bool operator==(const Existing&, const Existing&) = default;
        };
        // Store this as a new personal theme.
        struct Add
        {
            Theme theme;
            friend bool operator==(const Add&, const Add&) = default;
        };

        std::variant<Existing, Add> value;

        [[nodiscard]] const Theme& theme() const;
        [[nodiscard]] bool isExisting() const { return std::holds_alternative<Existing>(value); }

        friend bool operator==(const ImportPlacement&, const ImportPlacement&) = default;
    };

    ThemeLibrary() = default;
    explicit ThemeLibrary(QList<Theme> personalThemes)
        : m_personalThemes(std::move(personalThemes))
    {}

    [[nodiscard]] const QList<Theme>& personalThemes() const { return m_personalThemes; }
    // The built-in themes first, then the personal ones.
    [[nodiscard]] QList<Theme> themes() const;
    [[nodiscard]] const QList<Theme>& builtInThemes() const;
    // A built-in theme wins over a personal one with the same identifier.
    [[nodiscard]] std::optional<Theme> theme(const ModelID<Theme>& id) const;

    // Stores the theme and returns it as stored; an edited built-in theme becomes a
    // personal copy and the built-in one stays as it is.
    Theme save(const Theme& theme);
    // Appends a copy named "<name> copy" (made unique) and returns it.
    [[nodiscard]] std::expected<Theme, ThemeLibraryError> duplicate(const ModelID<Theme>& id);
    [[nodiscard]] std::expected<void, ThemeLibraryError> remove(const ModelID<Theme>& id);

    // The wanted name if free, else the first free "<name> 2", "<name> 3" ...
    [[nodiscard]] QString availableName(const QString& wanted) const;
    // Changes nothing; the caller stores the theme of an `Add`.
    [[nodiscard]] ImportPlacement placement(const Theme& imported) const;

    friend bool operator==(const ThemeLibrary&, const ThemeLibrary&) = default;

    // {"personalThemes": [theme, ...]}
    [[nodiscard]] static Decoded<ThemeLibrary> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

private:
    [[nodiscard]] const Theme* find(const ModelID<Theme>& id) const;
    [[nodiscard]] bool isNameTaken(const QString& name) const;
    [[nodiscard]] QString copyName(const QString& name) const;
    [[nodiscard]] static Theme copied(
            const Theme& source,
            const QString& name,
            const ModelID<Theme>& basedOn);

    QList<Theme> m_personalThemes;
};

[[nodiscard]] size_t qHash(const ThemeLibrary::ImportPlacement& placement, size_t seed = 0);
[[nodiscard]] size_t qHash(const ThemeLibrary& library, size_t seed = 0);

} // namespace qm
