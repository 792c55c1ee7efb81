/*
 * Translates song section labels between typed headings, display names, abbreviations and the
 * stored text. One constant table holds the texts of the built-in kinds and serves both
 * directions: a kind is looked up by scanning for its entry, a text by comparing it with the names
 * or stored forms. Text that matches no entry becomes a custom label, so decoding from JSON fails
 * only when reading the string does.
 */
#include "model/songs/SectionLabel.h"

#include <QTextBoundaryFinder>

#include <array>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

struct BuiltInLabel
{
    SectionLabel::Kind kind;
    QStringView name;
    QStringView abbreviation;
    QStringView textForm;
};

using Kind = SectionLabel::Kind;

// The order here is the order builtIn() returns. Custom has no entry on purpose: builtInEntry
// gives null for it, and the callers then use the label's own text. Changing a textForm would make
// labels stored under the old one read back as custom.
constexpr auto kBuiltIn = std::to_array<BuiltInLabel>({
        {Kind::Verse, u"Verse", u"V", u"verse"},
        {Kind::Chorus, u"Chorus", u"C", u"chorus"},
        {Kind::PreChorus, u"Pre-Chorus", u"PC", u"preChorus"},
        {Kind::Bridge, u"Bridge", u"B", u"bridge"},
        {Kind::Tag, u"Tag", u"T", u"tag"},
        {Kind::Intro, u"Intro", u"I", u"intro"},
        {Kind::Outro, u"Outro", u"O", u"outro"},
        {Kind::Interlude, u"Interlude", u"In", u"interlude"},
        {Kind::Ending, u"Ending", u"E", u"ending"},
});

constexpr QStringView kCustomPrefix = u"custom:";

const BuiltInLabel* builtInEntry(Kind kind)
{
    for (const BuiltInLabel& entry : kBuiltIn) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

// The lower-cased letters of a text, by code point (digits, spaces and punctuation go).
QString letterKey(QStringView text)
{
    QString key;
    // Going through UCS-4 tests a letter stored as a surrogate pair as one code point. "Pre-Chorus
    // 2" becomes "prechorus".
    for (const char32_t c : text.toString().toLower().toUcs4()) {
        if (QChar::isLetter(c)) {
            key.append(QChar::fromUcs4(c));
        }
    }
    return key;
}

} // namespace

SectionLabel SectionLabel::custom(QString text)
{
    SectionLabel label(Kind::Custom);
    label.m_customText = std::move(text);
    return label;
}

SectionLabel SectionLabel::parsing(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const QString key = letterKey(trimmed);
    // This synonym has no table entry, so the loop below would not find it.
    if (key == u"refrain") {
        return Kind::Chorus;
    }
    for (const BuiltInLabel& entry : kBuiltIn) {
        // Both sides pass through letterKey, so "PRE CHORUS" matches "Pre-Chorus". The whole key
        // must match: "Verse two" gives "versetwo" and stays custom.
        if (key == letterKey(entry.name)) {
            return entry.kind;
        }
    }
    return custom(trimmed.toString());
}

QList<SectionLabel> SectionLabel::builtIn()
{
    QList<SectionLabel> labels;
    for (const BuiltInLabel& entry : kBuiltIn) {
        labels.append(entry.kind);
    }
    return labels;
}

QString SectionLabel::name() const
{
    if (const BuiltInLabel* entry = builtInEntry(m_kind)) {
        return entry->name.toString();
    }
    return m_customText;
}

QString SectionLabel::abbreviation() const
{
    if (const BuiltInLabel* entry = builtInEntry(m_kind)) {
        return entry->abbreviation.toString();
    }
    if (m_customText.isEmpty()) {
        return u"?"_s;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_customText);
    // A grapheme boundary keeps a letter and its combining marks together.
    const qsizetype end = finder.toNextBoundary();
    return m_customText.left(end).toUpper();
}

QString SectionLabel::textForm() const
{
    if (const BuiltInLabel* entry = builtInEntry(m_kind)) {
        return entry->textForm.toString();
    }
    // The prefix keeps a custom text apart from an equal built-in form: custom "verse" is stored
    // as "custom:verse" and reads back as custom, because fromTextForm tests the prefix first.
    return kCustomPrefix + m_customText;
}

SectionLabel SectionLabel::fromTextForm(QStringView text)
{
    if (text.startsWith(kCustomPrefix)) {
        return custom(text.mid(kCustomPrefix.size()).toString());
    }
    for (const BuiltInLabel& entry : kBuiltIn) {
        if (entry.textForm == text) {
            return entry.kind;
        }
    }
    return custom(text.toString());
}

Decoded<SectionLabel> SectionLabel::fromJson(const JsonReader& in)
{
    auto text = in.readString();
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    return fromTextForm(*text);
}

QJsonValue SectionLabel::toJson(JsonWriter&) const
{
    return textForm();
}

} // namespace qm
