/*
 * Keeps the personal themes and offers them together with the built-in ones, which it reads but
 * never changes. Identifiers are looked up among the built-in themes first, so save() and remove()
 * test for those before touching the personal list. Copies get their new identifier from copied()
 * and, where needed, a free name from copyName(); placement() only works out what an import would
 * store. The personal themes are the only state, and the only part that is hashed or written to
 * JSON.
 */
#include "model/styling/ThemeLibrary.h"

#include "model/presentation/ListHash.h"
#include "model/styling/BuiltInThemes.h"

using namespace Qt::StringLiterals;

namespace qm {

size_t qHash(const ThemeLibraryError& error, size_t seed)
{
    // The leading 0 or 1 keeps the two errors apart when they name the same theme.
    if (const auto* e = std::get_if<ThemeLibraryError::ThemeNotFound>(&error.value)) {
        return qHashMulti(seed, 0, e->id);
    }
    return qHashMulti(seed, 1, std::get<ThemeLibraryError::BuiltInThemeIsReadOnly>(error.value).id);
}

const Theme& ThemeLibrary::ImportPlacement::theme() const
{
    if (const auto* existing = std::get_if<Existing>(&value)) {
        return existing->theme;
    }
    return std::get<Add>(value).theme;
}

size_t qHash(const ThemeLibrary::ImportPlacement& placement, size_t seed)
{
    return qHashMulti(seed, placement.value.index(), placement.theme());
}

size_t qHash(const ThemeLibrary& library, size_t seed)
{
    return detail::qHashList(library.personalThemes(), seed);
}

QList<Theme> ThemeLibrary::themes() const
{
    QList<Theme> all = BuiltInThemes::all();
    // The list is a copy by now, so appending leaves the shared built-in one as it is.
    all.append(m_personalThemes);
    return all;
}

const QList<Theme>& ThemeLibrary::builtInThemes() const
{
    return BuiltInThemes::all();
}

// The pointer may lead into m_personalThemes and must not be used after that list changes.
const Theme* ThemeLibrary::find(const ModelID<Theme>& id) const
{
    if (const Theme* builtIn = BuiltInThemes::find(id)) {
        return builtIn;
    }
    for (const Theme& theme : m_personalThemes) {
        if (theme.id == id) {
            return &theme;
        }
    }
    return nullptr;
}

std::optional<Theme> ThemeLibrary::theme(const ModelID<Theme>& id) const
{
    if (const Theme* found = find(id)) {
        return *found;
    }
    return std::nullopt;
}

bool ThemeLibrary::isNameTaken(const QString& name) const
{
    const auto named = [&](const Theme& theme) {
        // An exact comparison, case included: "Dusk" does not take the name "dusk".
        return theme.name == name;
    };
    const QList<Theme>& builtIn = BuiltInThemes::all();
    return std::any_of(builtIn.begin(), builtIn.end(), named)
           || std::any_of(m_personalThemes.begin(), m_personalThemes.end(), named);
}

QString ThemeLibrary::availableName(const QString& wanted) const
{
    if (!isNameTaken(wanted)) {
        return wanted;
    }
    // Ends within (number of themes + 1) tries: each taken candidate is a distinct name.
    for (qint64 n = 2;; ++n) {
        // The number follows the whole wanted name: when "Dusk 2" is wanted but taken, the first
        // try is "Dusk 2 2".
        QString candidate = wanted + QLatin1Char(' ') + QString::number(n);
        if (!isNameTaken(candidate)) {
            return candidate;
        }
    }
}

QString ThemeLibrary::copyName(const QString& name) const
{
    return availableName(name + u" copy"_s);
}

Theme ThemeLibrary::copied(const Theme& source, const QString& name, const ModelID<Theme>& basedOn)
{
    Theme copy = source;
    copy.id = ModelID<Theme>::generate();
    copy.name = name;
    copy.basedOn = basedOn;
    return copy;
}

// An edited built-in theme comes back with a new identifier, so the caller has to go on with the
// returned theme; saving an edit under the old identifier again would add a second copy.
Theme ThemeLibrary::save(const Theme& theme)
{
    const Theme* builtIn = BuiltInThemes::find(theme.id);
    if (!builtIn) {
        for (Theme& personal : m_personalThemes) {
            if (personal.id == theme.id) {
                personal = theme;
                return theme;
            }
        }
        m_personalThemes.append(theme);
        return theme;
    }
    if (theme == *builtIn) {
        return *builtIn;
    }
    // An edited built-in theme that kept the name "Clean" is stored as "Clean copy", or as "Clean
    // copy 2" if that is taken.
    const QString name = theme.name == builtIn->name ? copyName(builtIn->name) : theme.name;
    Theme copy = copied(theme, name, builtIn->id);
    m_personalThemes.append(copy);
    return copy;
}

std::expected<Theme, ThemeLibraryError> ThemeLibrary::duplicate(const ModelID<Theme>& id)
{
    const Theme* source = find(id);
    if (!source) {
        return std::unexpected(ThemeLibraryError::themeNotFound(id));
    }
    // The copy is finished before the append, which may move the list's storage and leave source
    // dangling.
    Theme copy = copied(*source, copyName(source->name), source->id);
    m_personalThemes.append(copy);
    return copy;
}

std::expected<void, ThemeLibraryError> ThemeLibrary::remove(const ModelID<Theme>& id)
{
    if (BuiltInThemes::contains(id)) {
        return std::unexpected(ThemeLibraryError::builtInThemeIsReadOnly(id));
    }
    for (qsizetype i = 0; i < m_personalThemes.size(); ++i) {
        if (m_personalThemes.at(i).id == id) {
            m_personalThemes.removeAt(i);
            return {};
        }
    }
    return std::unexpected(ThemeLibraryError::themeNotFound(id));
}

ThemeLibrary::ImportPlacement ThemeLibrary::placement(const Theme& imported) const
{
    const Theme* held = find(imported.id);
    if (!held) {
        // An unknown theme keeps its identifier, so references to it can be met once it is stored.
        return {ImportPlacement::Add{imported}};
    }
    if (*held == imported) {
        return {ImportPlacement::Existing{*held}};
    }
    // The identifier is held with different content: the held theme stays as it is, and the import
    // becomes a separate theme with a new identifier, based on the held one.
    const QString name = isNameTaken(imported.name) ? copyName(imported.name) : imported.name;
    return {ImportPlacement::Add{copied(imported, name, imported.id)}};
}

Decoded<ThemeLibrary> ThemeLibrary::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto themes = object->read<QList<Theme>>(u"personalThemes");
    if (!themes) {
        return std::unexpected(std::move(themes.error()));
    }
    return ThemeLibrary(std::move(*themes));
}

QJsonValue ThemeLibrary::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"personalThemes", m_personalThemes);
    return object.take();
}

} // namespace qm
