/*
 * Pins down how a section label converts between its kind, display name, abbreviation, stored text
 * and JSON, using tables of cases. Two readers are contrasted: fromTextForm matches stored text
 * exactly and keeps unmatched text as a custom label, while parsing forgives case, spacing and
 * trailing numbers in typed headings. JSON decoding runs over the same table as fromTextForm, so
 * the two must agree.
 */
#include "model/songs/SectionLabel.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = SectionLabel::Kind;

TEST(SectionLabel, BuiltInNamesAbbreviationsAndTextForms)
{
    // Rows stand in the order builtIn() returns its labels, because the loop pairs the two by
    // index. A new built-in kind needs a row at the matching position.
    const struct
    {
        Kind kind;
        const char16_t* name;
        const char16_t* abbreviation;
        const char16_t* textForm;
    } rows[] = {
            {Kind::Verse, u"Verse", u"V", u"verse"},
            {Kind::Chorus, u"Chorus", u"C", u"chorus"},
            {Kind::PreChorus, u"Pre-Chorus", u"PC", u"preChorus"},
            {Kind::Bridge, u"Bridge", u"B", u"bridge"},
            {Kind::Tag, u"Tag", u"T", u"tag"},
            {Kind::Intro, u"Intro", u"I", u"intro"},
            {Kind::Outro, u"Outro", u"O", u"outro"},
            {Kind::Interlude, u"Interlude", u"In", u"interlude"},
            {Kind::Ending, u"Ending", u"E", u"ending"},
    };
    const QList<SectionLabel> builtIn = SectionLabel::builtIn();
    // Stops the test on a size mismatch, since the loop would otherwise read past the end of rows.
    ASSERT_EQ(builtIn.size(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < builtIn.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(QString::fromUtf16(row.name).toStdString());
        const SectionLabel label = builtIn.at(i);
        EXPECT_EQ(label.kind(), row.kind);
        EXPECT_EQ(label.name(), QString::fromUtf16(row.name));
        EXPECT_EQ(label.abbreviation(), QString::fromUtf16(row.abbreviation));
        EXPECT_EQ(label.textForm(), QString::fromUtf16(row.textForm));
        EXPECT_EQ(SectionLabel::fromTextForm(label.textForm()), label);
        EXPECT_TRUE(label.customText().isEmpty());
    }
}

TEST(SectionLabel, CustomLabels)
{
    // The abbreviation is the first character as a reader sees it, upper-cased. "e" followed by
    // U+0301 counts as one character and keeps its accent, sharp s grows to "SS", and empty text
    // gives "?".
    const struct
    {
        const char* name;
        QString text;
        QString abbreviation;
    } cases[] = {
            {"word", u"coda"_s, u"C"_s},
            {"empty", u""_s, u"?"_s},
            {"first character with its mark", u"e\u0301lan"_s, u"E\u0301"_s},
            {"sharp s upper-cases to two letters", u"\u00DFa"_s, u"SS"_s},
            {"digit first", u"2nd ending"_s, u"2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionLabel label = SectionLabel::custom(c.text);
        EXPECT_EQ(label.kind(), Kind::Custom);
        EXPECT_EQ(label.name(), c.text);
        EXPECT_EQ(label.abbreviation(), c.abbreviation);
        // The prefix keeps a custom label named "verse" apart from the built-in one when the text
        // is read back.
        EXPECT_EQ(label.textForm(), u"custom:"_s + c.text);
        EXPECT_EQ(SectionLabel::fromTextForm(label.textForm()), label);
    }
    EXPECT_EQ(SectionLabel(Kind::Custom), SectionLabel::custom(QString()));
    EXPECT_NE(SectionLabel::custom(u"Chorus"_s), SectionLabel(Kind::Chorus));
    EXPECT_NE(SectionLabel::custom(u"coda"_s), SectionLabel::custom(u"Coda"_s));
    // Kind converts implicitly to a label. The repeated Verse collapses, while custom "verse"
    // stays distinct from Kind::Verse, which leaves three of the four entries.
    const QSet<SectionLabel> set{Kind::Verse, Kind::Verse, SectionLabel::custom(u"verse"_s), Kind::Chorus};
    EXPECT_EQ(set.size(), 3);
}

TEST(SectionLabel, ReadingTextForms)
{
    // Matching is case-sensitive and nothing is trimmed, so "Verse" and " verse" become custom
    // labels holding the whole text. One "custom:" prefix is stripped: "custom:custom:x" yields
    // the text "custom:x".
    const struct
    {
        const char* text;
        SectionLabel expected;
    } cases[] = {
            {"verse", Kind::Verse},
            {"preChorus", Kind::PreChorus},
            {"custom:", SectionLabel::custom(u""_s)},
            {"custom:chorus", SectionLabel::custom(u"chorus"_s)},
            {"custom:custom:x", SectionLabel::custom(u"custom:x"_s)},
            {"Chorus", SectionLabel::custom(u"Chorus"_s)},
            {"Verse", SectionLabel::custom(u"Verse"_s)},
            {"prechorus", SectionLabel::custom(u"prechorus"_s)},
            {" verse", SectionLabel::custom(u" verse"_s)},
            {"Custom:x", SectionLabel::custom(u"Custom:x"_s)},
            {"", SectionLabel::custom(u""_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SectionLabel::fromTextForm(text), c.expected);
        const auto decoded = decodeJsonValue<SectionLabel>(QJsonValue(text));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, c.expected);
    }
    EXPECT_EQ(encodeJsonValue(SectionLabel::custom(u"Coda"_s)).value(), QJsonValue(u"custom:Coda"_s));
    EXPECT_EQ(encodeJsonValue(SectionLabel(Kind::PreChorus)).value(), QJsonValue(u"preChorus"_s));
    const auto number = decodeJsonValue<SectionLabel>(QJsonValue(3));
    ASSERT_FALSE(number.has_value());
    EXPECT_EQ(number.error().kind, DecodingError::Kind::TypeMismatch);
}

TEST(SectionLabel, ParsingHeadings)
{
    // A trailing number or colon is ignored for known names, so "refrain 2:" gives Chorus.
    // Unmatched headings are trimmed but keep their number: "  Coda 2 " becomes custom "Coda 2".
    const struct
    {
        const char* text;
        SectionLabel expected;
    } cases[] = {
            {"Verse 2", Kind::Verse},
            {"VERSE", Kind::Verse},
            {" verse", Kind::Verse},
            {"Pre-Chorus", Kind::PreChorus},
            {"pre chorus", Kind::PreChorus},
            {"PreChorus", Kind::PreChorus},
            {"Refrain", Kind::Chorus},
            {"refrain 2:", Kind::Chorus},
            {"  Bridge 2 ", Kind::Bridge},
            {"\n\tInterlude\n", Kind::Interlude},
            {"Chorus (x2)", SectionLabel::custom(u"Chorus (x2)"_s)},
            {"Coda", SectionLabel::custom(u"Coda"_s)},
            {"  Coda 2 ", SectionLabel::custom(u"Coda 2"_s)},
            {"", SectionLabel::custom(u""_s)},
            {"  \n ", SectionLabel::custom(u""_s)},
            {"123", SectionLabel::custom(u"123"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SectionLabel::parsing(QString::fromUtf8(c.text)), c.expected);
    }
}

} // namespace
} // namespace qm
