#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace qm {

// The kind of a song section: one of nine built-in kinds or a custom text. A built-in
// label carries no text, so two labels are equal exactly when they are the same
// built-in kind or custom labels with equal texts.
class SectionLabel final
{
public:
    enum class Kind {
        Verse,
        Chorus,
        PreChorus,
        Bridge,
        Tag,
        Intro,
        Outro,
        Interlude,
        Ending,
        Custom,
    };

    SectionLabel() = default;
    // A built-in label; `Kind::Custom` gives the custom label with an empty text.
    SectionLabel(Kind kind) // NOLINT: a kind names its label
        : m_kind(kind)
    {}
    [[nodiscard]] static SectionLabel custom(QString text);

    // A heading typed by a user or found in a song file: "Verse 2" and " verse" give
    // the verse label, "Refrain" the chorus, anything else a custom label with the
    // trimmed text. A number in the heading is dropped.
    [[nodiscard]] static SectionLabel parsing(QStringView text);

    // The nine built-in labels in their order.
    [[nodiscard]] static QList<SectionLabel> builtIn();

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The text of a custom label; empty for a built-in one.
    [[nodiscard]] const QString& customText() const { return m_customText; }

    // "Pre-Chorus", or a custom label's text.
    [[nodiscard]] QString name() const;
    // "PC", or a custom label's first character in upper case ("?" when it has none).
    [[nodiscard]] QString abbreviation() const;

    // The stored form: "preChorus", "custom:Coda".
    [[nodiscard]] QString textForm() const;
    // Any text reads: "custom:" and what follows it give a custom label, a built-in text
    // form (exact case) its label, and any other text a custom label with the whole text.
    [[nodiscard]] static SectionLabel fromTextForm(QStringView text);

    friend bool operator==(const SectionLabel&, const SectionLabel&) = default;
    friend size_t qHash(const SectionLabel& label, size_t seed = 0)
    {
        return qHashMulti(seed, std::to_underlying(label.m_kind), label.m_customText);
    }

    [[nodiscard]] static Decoded<SectionLabel> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

private:
    Kind m_kind = Kind::Verse;
    QString m_customText;
};

} // namespace qm
