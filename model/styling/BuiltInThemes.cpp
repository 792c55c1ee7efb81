/*
 * Loads the built-in themes from JSON files and serves them for the life of the process. The first
 * call of all() runs loadThemes(), which sorts the files by name and sets aside those that fail,
 * then assemble(), which logs the failures and makes sure a Clean theme is present. The lookups
 * search that one list, which is not changed afterwards. load() goes through the same reading step
 * but returns a fresh list, or an error, without touching the shared one.
 */
#include "model/styling/BuiltInThemes.h"

#include "model/core/ModelLog.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::BuiltInThemes {

namespace {

ModelID<Theme> fixedID(uchar lastByte)
{
    return ModelID<Theme>(QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, lastByte));
}

// Unicode scalar order of the composed names, the same on every machine (no locale).
bool fileNameLess(const QList<uint>& a, const QList<uint>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// The order matters beyond looks: it sets the order of the themes and decides which of two files
// with the same identifier is taken.
QStringList sortedJsonEntries(const QStringList& entries)
{
    struct Entry
    {
        // The name stays as the folder gave it, since it is later used to read the file; only the
        // key is normalized.
        QString name;
        QList<uint> key;
    };
    QList<Entry> kept;
    for (const QString& name : entries) {
        // The extension is what follows the last dot, compared exactly: "a.JSON" is
        // not read.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // A name without a dot gives -1 and one whose only dot comes first, such as ".json", gives
        // 0; both are dropped.
        if (dot <= 0 || QStringView(name).sliced(dot + 1) != u"json") {
            continue;
        }
        // Keys are whole code points because comparing UTF-16 units would differ: U+1F600 starts
        // with the unit D83D and would sort before U+FF01. Computing them once also spares the
        // work in each comparison.
        kept.append(Entry{name, name.normalized(QString::NormalizationForm_C).toUcs4()});
    }
    // Two names can differ in their characters yet compose to the same key; the stable sort keeps
    // them in the order the folder listed them.
    std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return fileNameLess(a.key, b.key);
    });
    QStringList names;
    names.reserve(kept.size());
    for (const Entry& entry : kept) {
        names.append(entry.name);
    }
    return names;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString describeIssue(const Theme::ValidationIssue& issue)
{
    using Issue = Theme::ValidationIssue;
    if (const auto* i = std::get_if<Issue::EmptyFontFamily>(&issue.value)) {
        return u"emptyFontFamily(field: %1)"_s.arg(quoted(i->field));
    }
    if (const auto* i = std::get_if<Issue::FontWeightOutOfRange>(&issue.value)) {
        return u"fontWeightOutOfRange(field: %1)"_s.arg(quoted(i->field));
    }
    if (const auto* i = std::get_if<Issue::ColorOutOfRange>(&issue.value)) {
        return u"colorOutOfRange(field: %1)"_s.arg(quoted(i->field));
    }
    if (const auto* i = std::get_if<Issue::ValueOutOfRange>(&issue.value)) {
        return u"valueOutOfRange(field: %1)"_s.arg(quoted(i->field));
    }
    if (const auto* i = std::get_if<Issue::LayoutNotForKind>(&issue.value)) {
        // Passing both values in one call fills the places in a single pass, so a "%2" inside the
        // first value is left as text. The other messages with two values rely on this as well.
        return u"layoutNotForKind(%1, kind: %2)"_s.arg(quoted(i->layout.rawValue), rawText(i->kind));
    }
    if (const auto* i = std::get_if<Issue::PaletteTooLarge>(&issue.value)) {
        return u"paletteTooLarge(count: %1)"_s.arg(i->count);
    }
    // Reached by whatever was not matched above, so a new kind of issue needs its own branch or it
    // will be logged under this name.
    return u"emptyName"_s;
}

} // namespace

ModelID<Theme> quietID()
{
    return fixedID(2);
}

ModelID<Theme> statementID()
{
    return fixedID(3);
}

ModelID<Theme> reverentID()
{
    return fixedID(4);
}

ModelID<Theme> cinematicID()
{
    return fixedID(5);
}

ModelID<Theme> grainID()
{
    return fixedID(6);
}

ModelID<Theme> linenID()
{
    return fixedID(7);
}

size_t qHash(const LoadError& error, size_t seed)
{
    seed = qHashMulti(seed, error.value.index());
    if (const auto* e = std::get_if<LoadError::Undecodable>(&error.value)) {
        return qHashMulti(seed, e->file, e->reason);
    }
    if (const auto* e = std::get_if<LoadError::Invalid>(&error.value)) {
        // The number of issues goes in ahead of the issues, which are then hashed in order, as
        // list equality also depends on order.
        seed = qHashMulti(seed, e->file, e->issues.size());
        for (const Theme::ValidationIssue& issue : e->issues) {
            seed = qHashMulti(seed, issue);
        }
        return seed;
    }
    if (const auto* e = std::get_if<LoadError::DuplicateID>(&error.value)) {
        return qHashMulti(seed, e->file, e->id);
    }
    // A missing folder has no fields, so the case index alone makes up its hash.
    return seed;
}

QString describe(const LoadError& error)
{
    if (const auto* e = std::get_if<LoadError::Undecodable>(&error.value)) {
        return u"undecodable(file: %1, reason: %2)"_s.arg(quoted(e->file), quoted(e->reason));
    }
    if (const auto* e = std::get_if<LoadError::Invalid>(&error.value)) {
        QStringList issues;
        for (const Theme::ValidationIssue& issue : e->issues) {
            issues.append(describeIssue(issue));
        }
        return u"invalid(file: %1, issues: [%2])"_s.arg(quoted(e->file), issues.join(u", "_s));
    }
    if (const auto* e = std::get_if<LoadError::DuplicateID>(&error.value)) {
        return u"duplicateID(file: %1, %2)"_s.arg(quoted(e->file), e->id.description());
    }
    return u"missingThemesFolder"_s;
}

const Theme& fallbackClean()
{
    // Built by the lambda on the first call and kept for the process, so the returned reference
    // stays valid. It needs no resources, which lets it stand in when loading yields nothing.
    static const Theme clean = [] {
        Theme theme;
        theme.id = ModelID<Theme>::clean();
        theme.name = u"Clean"_s;
        theme.summary = QString();
        theme.basedOn = std::nullopt;
        theme.headingFont = FontChoice{u"Inter"_s, FontWeight::bold()};
        theme.headingCase = TextStyle::LetterCase::AsTyped;
        theme.bodyFont = FontChoice{u"Inter"_s, FontWeight::regular()};
        theme.textColor = RGBAColor::white();
        theme.accentColor = RGBAColor::white();
        theme.palette = {};
        theme.background = Background::color(RGBAColor::black());
        theme.textEffect = TextEffect::plain();
        theme.legibility = LegibilityTreatment::Plain;
        theme.text = KindDefaults{LayoutID::titleCentered(), std::nullopt};
        theme.scripture = KindDefaults{LayoutID::referenceBelow(), std::nullopt};
        theme.song = KindDefaults{LayoutID::lyricsOnly(), std::nullopt};
        theme.linesPerLyricSlide = LyricLineCount::Two;
        theme.transition = TransitionSettings::crossfade(0.3);
        return theme;
    }();
    return clean;
}

const QList<Theme>& all()
{
    // A function-local static: concurrent first calls build it once, on the first
    // caller's thread.
    static const QList<Theme> themes = assemble(loadThemes(ThemeBundle::model()));
    return themes;
}

// assemble() always leaves a Clean theme in the list, so the search is expected to succeed; the
// last line keeps the function total should that rule change.
const Theme& clean()
{
    if (const Theme* theme = find(ModelID<Theme>::clean())) {
        return *theme;
    }
    return fallbackClean();
}

// Goes through the list in order. The pointer stays valid because the list is a constant static;
// theme() gives a copy instead, for callers that want their own.
const Theme* find(const ModelID<Theme>& id)
{
    for (const Theme& theme : all()) {
        if (theme.id == id) {
            return &theme;
        }
    }
    return nullptr;
}

std::optional<Theme> theme(const ModelID<Theme>& id)
{
    if (const Theme* found = find(id)) {
        return *found;
    }
    return std::nullopt;
}

bool contains(const ModelID<Theme>& id)
{
    return find(id) != nullptr;
}

bool isBuiltIn(const Theme& theme)
{
    return contains(theme.id);
}

std::expected<QList<Theme>, LoadError> load(const ResourceFolder& bundle)
{
    LoadResult result = loadThemes(bundle);
    // One bad file discards every theme that did load. All files have been read by now, but only
    // the first error is passed on, and nothing is logged here.
    if (!result.errors.isEmpty()) {
        return std::unexpected(result.errors.first());
    }
    return std::move(result.themes);
}

LoadResult loadThemes(const ResourceFolder& bundle)
{
    LoadResult result;
    const std::optional<QStringList> entries = bundle.entries();
    // An unlistable folder is an error, but a folder with no JSON entries is not: that gives an
    // empty result without errors, and assemble() then supplies the fallback alone.
    if (!entries) {
        result.errors.append(LoadError{LoadError::MissingThemesFolder{}});
        return result;
    }
    for (const QString& file : sortedJsonEntries(*entries)) {
        const std::expected<QByteArray, QString> bytes = bundle.read(file);
        if (!bytes) {
            result.errors.append(LoadError{LoadError::Undecodable{file, bytes.error()}});
            continue;
        }
        Decoded<Theme> theme = decodeJson<Theme>(*bytes);
        if (!theme) {
            result.errors.append(LoadError{LoadError::Undecodable{file, describe(theme.error())}});
            continue;
        }
        // Validation comes before the identifier check, so an invalid theme does not claim its
        // identifier. If "a.json" is invalid and "b.json" is valid with the same identifier,
        // "b.json" is taken.
        QList<Theme::ValidationIssue> issues = theme->validationIssues();
        if (!issues.isEmpty()) {
            result.errors.append(LoadError{LoadError::Invalid{file, std::move(issues)}});
            continue;
        }
        // Compares only with themes already taken, so among valid duplicates the first by file
        // name wins and each later one is reported.
        const bool taken = std::any_of(result.themes.begin(), result.themes.end(), [&](const Theme& t) {
            return t.id == theme->id;
        });
        if (taken) {
            result.errors.append(LoadError{LoadError::DuplicateID{file, theme->id}});
            continue;
        }
        // The move comes last because the checks and the duplicate error above still read the
        // theme.
        result.themes.append(std::move(*theme));
    }
    return result;
}

QList<Theme> assemble(const LoadResult& result)
{
    for (const LoadError& error : result.errors) {
        // The description puts its own quotes around names, so Qt's quoting is turned off to avoid
        // a second, escaped layer.
        qCCritical(themesLog).noquote() << u"Skipping a built-in theme: %1"_s.arg(describe(error));
    }
    const bool hasClean = std::any_of(result.themes.begin(), result.themes.end(), [](const Theme& t) {
        return t.id == ModelID<Theme>::clean();
    });
    if (hasClean) {
        return result.themes;
    }
    // A fault in the original log; Qt's fatal level would end the process, so the
    // critical level carries it.
    qCCritical(themesLog).noquote() << u"The built-in Clean theme is missing; using the fallback"_s;
    // The fallback goes first and the taken themes follow in their order, so the list is never
    // empty even when every file failed.
    QList<Theme> themes{fallbackClean()};
    themes.append(result.themes);
    return themes;
}

} // namespace qm::BuiltInThemes
