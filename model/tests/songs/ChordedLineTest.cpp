/*
 * Checks the parser that takes bracketed chords out of a lyric line and the JSON form of its
 * result. Parsing yields the text with white space tidied and a list of chords, each with its
 * offset into that tidied text. The JSON test starts from a parsed line, writes and reads it back,
 * and then feeds in faulty objects to check the kind and place of each error.
 */
#include "model/songs/ChordedLine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// Runs of spaces and tabs shrink to one space and vanish at the ends, also where a chord stood
// between them. A chord runs to the first closing bracket, so "[G[7]" names "G[7"; a blank name is
// dropped, and a bracket that is never closed stays text.
TEST(ChordedLine, ParsingSplitsTextAndChords)
{
    const struct
    {
        const char* name;
        QString line;
        QString text;
        // Offsets count characters as a reader sees them, not UTF-16 units: the x after "Ünïcode "
        // is at 8 although ten units precede it. In "Amazing [G]" the trailing space is trimmed
        // away, so the offset falls from 8 to 7, the length of the text.
        QList<ChordPosition> chords;
    } cases[] = {
            {"spaces collapse and trim",
             u"  [G]Amazing   [C]grace  "_s,
             u"Amazing grace"_s,
             {{u"G"_s, 0}, {u"C"_s, 8}}},
            {"chord at the end is clamped", u"Amazing [G]"_s, u"Amazing"_s, {{u"G"_s, 7}}},
            {"chord before a space", u"Amazing[G] grace"_s, u"Amazing grace"_s, {{u"G"_s, 7}}},
            {"chord alone", u"[G]"_s, u""_s, {{u"G"_s, 0}}},
            {"empty chord dropped", u"[]Amazing"_s, u"Amazing"_s, {}},
            {"blank chord dropped", u"a[ ]b"_s, u"ab"_s, {}},
            {"chord trimmed", u"[ Am7 ]grace"_s, u"grace"_s, {{u"Am7"_s, 0}}},
            {"two chords in one gap", u"a [G]  [C]b"_s, u"a b"_s, {{u"G"_s, 2}, {u"C"_s, 2}}},
            {"unclosed bracket stays text", u"Amazing [G"_s, u"Amazing [G"_s, {}},
            {"lone bracket", u"Amazing ["_s, u"Amazing ["_s, {}},
            {"unclosed bracket collapses its spaces", u"a [b   c  "_s, u"a [b c"_s, {}},
            {"bracket inside a chord", u"[G[7]x"_s, u"x"_s, {{u"G[7"_s, 0}}},
            {"closing bracket outside a chord is text", u"a]b"_s, u"a]b"_s, {}},
            {"tabs are white space", u"\tone\t\ttwo\t"_s, u"one two"_s, {}},
            {"no-break space is a character", u"a\u00A0b"_s, u"a\u00A0b"_s, {}},
            {"slash chord", u"[D/F#]Grace"_s, u"Grace"_s, {{u"D/F#"_s, 0}}},
            {"combining marks count once",
             u"U\u0308ni\u0308code [G]x"_s,
             u"U\u0308ni\u0308code x"_s,
             {{u"G"_s, 8}}},
            {"emoji counts once", u"\U0001F44D\U0001F3FD[C]x"_s, u"\U0001F44D\U0001F3FDx"_s, {{u"C"_s, 1}}},
            {"empty line", u""_s, u""_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChordedLine parsed = ChordedLine::parsing(c.line);
        EXPECT_EQ(parsed.text, c.text);
        EXPECT_EQ(parsed.chords, c.chords);
        EXPECT_EQ(parsed.hasChords(), !c.chords.isEmpty());
    }
}

TEST(ChordedLine, OffsetsNeverExceedTheText)
{
    // Two jamo split by markup join into one syllable: the running count says 2
    // characters, the text has 1.
    const ChordedLine joined = ChordedLine::parsing(u"\u1100[G]\u1161[C]"_s);
    EXPECT_EQ(joined.text, u"\u1100\u1161");
    // C would be at 2 by the running count and is brought down to 1, the end of the text.
    EXPECT_EQ(joined.chords, (QList<ChordPosition>{{u"G"_s, 1}, {u"C"_s, 1}}));
}

TEST(ChordedLine, JsonRoundTripAndRequiredKeys)
{
    const ChordedLine line = ChordedLine::parsing(u"[G]Amazing [C]grace"_s);
    const QJsonValue json = encodeJsonValue(line).value();
    // Compares the exact bytes, so the order of the keys and the absence of spaces are part of the
    // check.
    EXPECT_EQ(
            serializeJson(json, JsonFormat::Compact),
            QByteArray(
                    R"({"chords":[{"chord":"G","offset":0},{"chord":"C","offset":8}],"text":"Amazing grace"})"));
    EXPECT_EQ(decodeJsonValue<ChordedLine>(json).value(), line);
    EXPECT_EQ(qHash(decodeJsonValue<ChordedLine>(json).value()), qHash(line));

    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        // The path leads to the failing key and includes it even when that key is missing; list
        // elements appear as "Index 0".
        QStringList path;
    } bad[] = {
            {"no text", R"({"chords":[]})", Kind::KeyNotFound, {u"text"_s}},
            {"no chords", R"({"text":"a"})", Kind::KeyNotFound, {u"chords"_s}},
            {"no chord name",
             R"({"text":"a","chords":[{"offset":0}]})",
             Kind::KeyNotFound,
             {u"chords"_s, u"Index 0"_s, u"chord"_s}},
            {"no offset",
             R"({"text":"a","chords":[{"chord":"G"}]})",
             Kind::KeyNotFound,
             {u"chords"_s, u"Index 0"_s, u"offset"_s}},
            {"fractional offset",
             R"({"text":"a","chords":[{"chord":"G","offset":0.5}]})",
             Kind::DataCorrupted,
             {u"chords"_s, u"Index 0"_s, u"offset"_s}},
            {"text not a string", R"({"text":1,"chords":[]})", Kind::TypeMismatch, {u"text"_s}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        const auto read = decodeJson<ChordedLine>(QByteArray(c.json));
        // Must stop the test here, because the lines below read the error, which exists only if
        // decoding failed.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_EQ(read.error().codingPath, c.path);
    }
    // Unknown keys are ignored, and an empty chord list is fine as long as its key is present.
    const auto extra = decodeJson<ChordedLine>(QByteArray(R"({"text":"a","chords":[],"more":1})"));
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(*extra, (ChordedLine{u"a"_s, {}}));
}

} // namespace
} // namespace qm
