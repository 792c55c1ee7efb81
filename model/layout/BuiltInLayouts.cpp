/*
 * Turns a folder of JSON files into the ordered catalogue of layouts. loadLayouts filters and
 * sorts the file names, then passes each file through reading, decoding, validation, a duplicate
 * check and a name check, collecting definitions and errors side by side. load reduces that to a
 * list or the first error, while buildCatalogue logs the errors and arranges the definitions by
 * slide kind. The catalogue is built once, on the first call of all, and both lookup functions
 * search that shared list.
 */
#include "model/layout/BuiltInLayouts.h"

#include "model/coding/JsonCoding.h"
#include "model/core/ModelLog.h"
#include "model/presentation/ListHash.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::BuiltInLayouts {

namespace {

constexpr QStringView kExtension = u"json";

// The extension is what follows the last full stop of a name that does not begin
// with it: ".json" alone is a hidden file without one.
qsizetype extensionDot(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

bool hasJsonExtension(const QString& fileName)
{
    const qsizetype dot = extensionDot(fileName);
    // The comparison is case-sensitive, so "a.json" passes and "a.JSON" does not.
    return dot >= 0 && QStringView(fileName).mid(dot + 1) == kExtension;
}

// QString's own ordering compares UTF-16 units, which puts characters beyond the
// Basic Multilingual Plane before U+E000...U+FFFF.
bool codePointLess(const QString& a, const QString& b)
{
    // Decoding to UCS-4 joins surrogate pairs into one number. U+1F600 is stored as units starting
    // with 0xD83D, which would sort before U+E000; as a whole code point it sorts after.
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

QString quoted(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}

} // namespace

LoadResult loadLayouts(const ResourceFolder& bundle)
{
    LoadResult result;
    // No value means the folder could not be listed, which is an error of its own. A folder that
    // lists as empty gives no definitions and no error here.
    const std::optional<QStringList> entries = bundle.entries();
    if (!entries) {
        result.errors.append({LoadError::MissingLayoutsFolder{}});
        return result;
    }
    QStringList files;
    for (const QString& entry : *entries) {
        if (hasJsonExtension(entry)) {
            files.append(entry);
        }
    }
    // The order matters beyond tidiness: it decides which of two files with the same identifier is
    // accepted, and which error load returns.
    std::sort(files.begin(), files.end(), codePointLess);

    for (const QString& file : files) {
        auto bytes = bundle.read(file);
        if (!bytes) {
            result.errors.append({LoadError::Undecodable{file, bytes.error()}});
            continue;
        }
        auto definition = decodeJson<LayoutDefinition>(*bytes);
        if (!definition) {
            result.errors.append({LoadError::Undecodable{file, describe(definition.error())}});
            continue;
        }
        // Validation comes before the duplicate check, so an invalid file does not claim its
        // identifier and a later valid one can still be accepted.
        auto issues = definition->validationIssues();
        if (!issues.isEmpty()) {
            result.errors.append({LoadError::Invalid{file, std::move(issues)}});
            continue;
        }
        // Only accepted definitions count. Say "a.json" and "c.json" both carry the identifier "b"
        // of "b.json": "a.json" is rejected as misnamed, "b.json" is accepted, and "c.json" is
        // then reported as a duplicate, not as misnamed.
        const bool seen = std::any_of(
                result.definitions.cbegin(),
                result.definitions.cend(),
                [&](const LayoutDefinition& accepted) { return accepted.id == definition->id; });
        if (seen) {
            result.errors.append({LoadError::DuplicateID{file, definition->id}});
            continue;
        }
        // The dot is sure to exist, because the list holds only names that passed
        // hasJsonExtension. Cutting at the last one keeps the dots of the identifier:
        // "text.body.top.json" gives "text.body.top".
        if (QStringView(file).left(extensionDot(file)) != definition->id.rawValue) {
            result.errors.append({LoadError::Misnamed{file, definition->id}});
            continue;
        }
        result.definitions.append(std::move(*definition));
    }
    return result;
}

std::expected<QList<LayoutDefinition>, LoadError> load(const ResourceFolder& bundle)
{
    LoadResult result = loadLayouts(bundle);
    // One bad file fails the whole call, even if other files gave usable definitions.
    if (!result.errors.isEmpty()) {
        return std::unexpected(result.errors.first());
    }
    // The explicit move is needed because a member of a local variable is not moved implicitly on
    // return.
    return std::move(result.definitions);
}

QList<LayoutDefinition> buildCatalogue(const ResourceFolder& bundle)
{
    const LoadResult result = loadLayouts(bundle);
    for (const LoadError& error : result.errors) {
        // noquote keeps QDebug from adding its own quotes and escapes to a message that already
        // contains quoted names.
        qCCritical(layoutsLog).noquote() << u"Skipping a built-in layout: %1"_s.arg(describe(error));
    }
    QHash<LayoutID, LayoutDefinition> byID;
    for (const LayoutDefinition& definition : result.definitions) {
        if (!byID.contains(definition.id)) {
            byID.insert(definition.id, definition);
        }
    }
    QList<LayoutDefinition> catalogue;
    QList<LayoutID> missing;
    // Walking the known identifiers, and not the loaded files, gives the catalogue its fixed order
    // and reveals the gaps.
    for (const SlideKind kind : allSlideKinds()) {
        for (const LayoutID& id : LayoutID::builtIn(kind)) {
            if (const auto found = byID.constFind(id); found != byID.cend()) {
                catalogue.append(*found);
            } else {
                missing.append(id);
            }
        }
    }
    // Fault level: Qt's only level above critical is fatal, which would abort.
    for (const LayoutID& id : missing) {
        qCCritical(layoutsLog).noquote() << u"The built-in layout %1 is missing"_s.arg(id.rawValue);
    }
    return catalogue;
}

const QList<LayoutDefinition>& all()
{
    // Initialisation of a function-local static runs once even under concurrent first calls, and
    // the list lives until the process ends, so the returned reference stays valid.
    static const QList<LayoutDefinition> catalogue = buildCatalogue(LayoutBundle::model());
    return catalogue;
}

std::optional<LayoutDefinition> definition(const LayoutID& id)
{
    for (const LayoutDefinition& entry : all()) {
        if (entry.id == id) {
            return entry;
        }
    }
    return std::nullopt;
}

QList<LayoutDefinition> definitions(SlideKind kind)
{
    QList<LayoutDefinition> result;
    for (const LayoutDefinition& entry : all()) {
        if (entry.kind == kind) {
            result.append(entry);
        }
    }
    return result;
}

size_t qHash(const LoadError& error, size_t seed)
{
    // The alternative's index goes in first, so that a DuplicateID and a Misnamed with the same
    // file and identifier feed different data to the hash.
    seed = qHashMulti(seed, error.value.index());
    struct Visitor
    {
        size_t seed;
        size_t operator()(const LoadError::MissingLayoutsFolder&) const { return seed; }
        size_t operator()(const LoadError::Undecodable& e) const
        {
            return qHashMulti(seed, e.file, e.reason);
        }
        size_t operator()(const LoadError::Invalid& e) const
        {
            return detail::qHashList(e.issues, qHashMulti(seed, e.file));
        }
        size_t operator()(const LoadError::DuplicateID& e) const { return qHashMulti(seed, e.file, e.id); }
        size_t operator()(const LoadError::Misnamed& e) const { return qHashMulti(seed, e.file, e.id); }
    };
    return std::visit(Visitor{seed}, error.value);
}

QString describe(const LoadError& error)
{
    // std::visit needs an overload for each alternative, so adding an error type without extending
    // this visitor fails to compile.
    struct Visitor
    {
        QString operator()(const LoadError::MissingLayoutsFolder&) const { return u"missingLayoutsFolder"_s; }
        QString operator()(const LoadError::Undecodable& e) const
        {
            return u"undecodable(file: "_s + quoted(e.file) + u", reason: "_s + quoted(e.reason) + u")"_s;
        }
        QString operator()(const LoadError::Invalid& e) const
        {
            QStringList issues;
            for (const LayoutDefinition::ValidationIssue& issue : e.issues) {
                // The qualified name selects the function for validation issues; the describe
                // being defined here takes a LoadError.
                issues.append(qm::describe(issue));
            }
            return u"invalid(file: "_s + quoted(e.file) + u", issues: ["_s + issues.join(u", "_s) + u"])"_s;
        }
        QString operator()(const LoadError::DuplicateID& e) const
        {
            return u"duplicateID(file: "_s + quoted(e.file) + u", "_s + quoted(e.id.rawValue) + u")"_s;
        }
        QString operator()(const LoadError::Misnamed& e) const
        {
            return u"misnamed(file: "_s + quoted(e.file) + u", "_s + quoted(e.id.rawValue) + u")"_s;
        }
    };
    return std::visit(Visitor{}, error.value);
}

} // namespace qm::BuiltInLayouts
