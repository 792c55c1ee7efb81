/*
 * Covers the song model apart from its editing operations: default arrangements, lookups, section
 * numbering, splitting lyrics into runs of lines, search text, validity, JSON and equality. A song
 * built through its constructor receives an arrangement when none is given, whereas one read from
 * JSON keeps an empty list and makes a default on request. Several tests depend on that
 * difference. Lyrics flow from raw text through lineRuns to the parsed forms, and the tests derive
 * the parsed expectations from the expected text lines.
 */
#include "model/songs/Song.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using Label = SectionLabel::Kind;

// The override, when given, replaces the number that would otherwise come from the section's
// position.
SongSection section(
        SectionLabel label,
        QString lyrics = {},
        std::optional<qint64> numberOverride = std::nullopt)
{
    return SongSection{ModelID<SongSection>::generate(), std::move(label), numberOverride, std::move(lyrics)};
}

// When the arrangements are left out, the constructor adds "Default", so arrangements[0] exists in
// the tests that use this helper without passing any.
Song song(QList<SongSection> sections, QList<SongArrangement> arrangements = {})
{
    return Song(
            ModelID<Song>::generate(),
            u"Morning Has Broken"_s,
            {u"Eleanor Farjeon"_s},
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::move(sections),
            std::move(arrangements),
            false,
            std::nullopt);
}

QList<ModelID<SongSection>> idsOf(const QList<SongSection>& sections)
{
    QList<ModelID<SongSection>> ids;
    for (const SongSection& s : sections) {
        ids.append(s.id);
    }
    return ids;
}

TEST(Song, FullInitializerGivesADefaultArrangement)
{
    // The two verses are separate sections with their own identifiers, so the default arrangement
    // has three entries.
    const Song withSections = song({section(Label::Verse), section(Label::Chorus), section(Label::Verse)});
    ASSERT_EQ(withSections.arrangements.size(), 1);
    EXPECT_EQ(withSections.arrangements[0].name, u"Default");
    EXPECT_EQ(withSections.arrangements[0].sectionIDs, idsOf(withSections.sections));
    EXPECT_EQ(withSections.defaultArrangement(), withSections.arrangements[0]);

    const Song empty = song({});
    ASSERT_EQ(empty.arrangements.size(), 1);
    EXPECT_TRUE(empty.arrangements[0].sectionIDs.isEmpty());

    // This arrangement has no entries although the song has a verse: an arrangement passed in is
    // kept as it is and not filled from the sections.
    const SongArrangement given{ModelID<SongArrangement>::generate(), u"Short"_s, {}};
    const Song arranged = song({section(Label::Verse)}, {given});
    EXPECT_EQ(arranged.arrangements, QList<SongArrangement>{given});
}

TEST(Song, DefaultArrangementOfASongWithoutArrangementsIsNewEachTime)
{
    Song s = song({section(Label::Verse), section(Label::Chorus)});
    // Cleared afterwards because the constructor would add an arrangement to an empty list.
    s.arrangements.clear();
    const SongArrangement first = s.defaultArrangement();
    const SongArrangement second = s.defaultArrangement();
    EXPECT_EQ(first.name, u"Default");
    EXPECT_EQ(first.sectionIDs, idsOf(s.sections));
    // The default is built anew on each call and not stored in the song. Code that needs a stable
    // identifier must hold on to the returned value, as a second call gives a different one.
    EXPECT_NE(first.id, second.id);
    EXPECT_TRUE(s.arrangements.isEmpty());
}

TEST(Song, LookupsTakeTheFirstMatch)
{
    const SongSection verse = section(Label::Verse, u"one"_s);
    SongSection twin = section(Label::Chorus, u"two"_s);
    // Two sections now share one identifier, which makes the result depend on the search order:
    // the earlier one wins.
    twin.id = verse.id;
    Song s = song({verse, twin});
    EXPECT_EQ(s.section(verse.id), verse);
    EXPECT_EQ(s.section(ModelID<SongSection>::generate()), std::nullopt);

    const ModelID<SongArrangement> other = s.addArrangement(u"Other"_s);
    EXPECT_EQ(s.arrangement(other)->name, u"Other");
    EXPECT_EQ(s.arrangement(ModelID<SongArrangement>::generate()), std::nullopt);
}

TEST(Song, NumbersAndLabels)
{
    const SongSection v1 = section(Label::Verse);
    const SongSection chorus = section(Label::Chorus);
    const SongSection v2 = section(Label::Verse);
    const SongSection pc1 = section(Label::PreChorus);
    const SongSection v3 = section(Label::Verse);
    const SongSection pc2 = section(Label::PreChorus);
    const SongSection coda1 = section(SectionLabel::custom(u"Coda"_s));
    const SongSection coda2 = section(SectionLabel::custom(u"Coda"_s));
    const SongSection codaLower = section(SectionLabel::custom(u"coda"_s));
    const SongSection interlude = section(Label::Interlude);
    const SongSection fixed = section(Label::Bridge, {}, 7);
    const SongSection unnamed = section(SectionLabel::custom(QString()));
    // The order matters, since numbers come from counting equal labels from the start. Verses
    // stand at positions 1, 3 and 5 of the song and are numbered 1, 2 and 3.
    const Song s = song({v1, chorus, v2, pc1, v3, pc2, coda1, coda2, codaLower, interlude, fixed, unnamed});

    // A number appears where a label occurs more than once or an override is set, so the single
    // chorus stays "Chorus" while the single bridge with override 7 shows "Bridge 7". Custom
    // labels are counted by exact text: "coda" is alone and unnumbered beside two "Coda" sections.
    // Short labels may coincide, as "C" does for the chorus and "coda".
    const struct
    {
        const char* name;
        ModelID<SongSection> id;
        std::optional<qint64> number;
        const char16_t* display;
        const char16_t* shortLabel;
    } cases[] = {
            {"first verse", v1.id, 1, u"Verse 1", u"V1"},
            {"second verse", v2.id, 2, u"Verse 2", u"V2"},
            {"third verse", v3.id, 3, u"Verse 3", u"V3"},
            {"single chorus", chorus.id, std::nullopt, u"Chorus", u"C"},
            {"second pre-chorus", pc2.id, 2, u"Pre-Chorus 2", u"PC2"},
            {"custom twice", coda2.id, 2, u"Coda 2", u"C2"},
            {"custom differs by case", codaLower.id, std::nullopt, u"coda", u"C"},
            {"interlude", interlude.id, std::nullopt, u"Interlude", u"In"},
            {"override on a single bridge", fixed.id, 7, u"Bridge 7", u"B7"},
            {"empty custom", unnamed.id, std::nullopt, u"", u"?"},
            {"not in the song", ModelID<SongSection>::generate(), std::nullopt, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row has no section to pass to number(), but the two label methods must still
        // answer its unknown identifier with empty text.
        if (const auto found = s.section(c.id)) {
            EXPECT_EQ(s.number(*found), c.number);
        }
        EXPECT_EQ(s.displayLabel(c.id), QString::fromUtf16(c.display));
        EXPECT_EQ(s.shortLabel(c.id), QString::fromUtf16(c.shortLabel));
    }

    // Sections with an override still count for the position of the others.
    const SongSection overridden = section(Label::Verse, {}, 5);
    const SongSection plain = section(Label::Verse);
    const Song mixed = song({overridden, plain});
    EXPECT_EQ(mixed.displayLabel(overridden.id), u"Verse 5");
    EXPECT_EQ(mixed.displayLabel(plain.id), u"Verse 2");

    const SongSection only = section(Label::Verse);
    EXPECT_EQ(song({only}).displayLabel(only.id), u"Verse");
    EXPECT_EQ(song({only}).shortLabel(only.id), u"V");
    // A section value the song does not hold has no position among the song's.
    EXPECT_EQ(s.number(section(Label::Verse)), std::nullopt);
}

TEST(SongSection, LineRuns)
{
    // A run is a stretch of lyric lines with no blank line between them. Chord-only lines are
    // dropped without ending the run, so "one", "[C]", "two" stay together, while several blank
    // lines in a row close a run once and leave no empty run behind. Lines are trimmed at both
    // ends, including the no-break space, but inner spacing and chord markup remain. A carriage
    // return followed by a line feed is one break, whereas two carriage returns enclose a blank
    // line.
    const struct
    {
        const char* name;
        QString lyrics;
        QList<QStringList> runs;
    } cases[] = {
            {"chord line dropped, blank lines close a run",
             u"[G]Morning has come\n[C] [D]\n\n\n  how bright  "_s,
             {{u"[G]Morning has come"_s}, {u"how bright"_s}}},
            {"chord line does not close a run", u"one\n[C]\ntwo"_s, {{u"one"_s, u"two"_s}}},
            {"blank lines at both ends", u"\n\n one \n\n"_s, {{u"one"_s}}},
            {"white-space lines are blank", u"a\n \t\u3000\nb"_s, {{u"a"_s}, {u"b"_s}}},
            {"every line break",
             u"a\rb\r\nc\u000Bd\u000Ce\u0085f\u2028g\u2029h"_s,
             {{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s}}},
            {"carriage return pairs are one break", u"a\r\n\r\nb"_s, {{u"a"_s}, {u"b"_s}}},
            {"two carriage returns are a blank line", u"a\r\rb"_s, {{u"a"_s}, {u"b"_s}}},
            {"no-break space is trimmed", u"\u00A0a\u00A0"_s, {{u"a"_s}}},
            {"only blank and chord lines", u"\n[G]\n  \n[Am] [C]\n"_s, {}},
            {"empty", u""_s, {}},
            {"markup kept inside the line", u"  [G]a  [C]b  "_s, {{u"[G]a  [C]b"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SongSection s = section(Label::Verse, c.lyrics);
        EXPECT_EQ(s.lineRuns(), c.runs);

        // Built from the expected text lines, so lyricRuns must equal lineRuns parsed line by
        // line, and lyricLines the same lines without the run boundaries.
        QList<QList<ChordedLine>> parsedRuns;
        QList<ChordedLine> flat;
        for (const QStringList& run : c.runs) {
            QList<ChordedLine> parsed;
            for (const QString& line : run) {
                parsed.append(ChordedLine::parsing(line));
            }
            parsedRuns.append(parsed);
            // Appending a list to a list of its own element type adds the elements one by one,
            // which flattens the runs. The append above adds the run as a single element.
            flat.append(parsed);
        }
        EXPECT_EQ(s.lyricRuns(), parsedRuns);
        EXPECT_EQ(s.lyricLines(), flat);
    }
}

TEST(Song, SearchableLyricsAndValidity)
{
    Song s =
            song({section(Label::Verse, u"[G]Morning has [C]broken\nLike the first morning"_s),
                  section(Label::Bridge, u"[G] [D]"_s),
                  section(Label::Chorus, u"Praise\n\nfor the singing"_s)});
    // Lines are joined with one break and sections with two. The blank line inside the last
    // section is not kept, so its runs are one break apart. The chord-only bridge contributes an
    // empty part with a separator on each side, hence the four breaks in the middle.
    EXPECT_EQ(
            s.searchableLyrics(),
            u"Morning has broken\nLike the first morning\n\n\n\nPraise\nfor the singing");
    EXPECT_EQ(song({}).searchableLyrics(), u"");

    // A title counts as valid when something other than white space remains in it. The stored
    // title itself may be padded.
    const struct
    {
        const char* name;
        QString title;
        bool valid;
    } titles[] = {
            {"plain", u"Hymn"_s, true},
            {"padded", u"  Hymn \n"_s, true},
            {"empty", u""_s, false},
            {"spaces and line breaks", u" \n\t \r\n"_s, false},
    };
    for (const auto& c : titles) {
        SCOPED_TRACE(c.name);
        s.title = c.title;
        EXPECT_EQ(s.isValid(), c.valid);
    }

    EXPECT_FALSE(s.isBundledOrCopy());
    s.isBundled = true;
    EXPECT_TRUE(s.isBundledOrCopy());
    // Reset so that the original's identifier alone has to make the answer true.
    s.isBundled = false;
    s.originalBundledID = ModelID<Song>::generate();
    EXPECT_TRUE(s.isBundledOrCopy());
}

TEST(Song, JsonRoundTripWritesOnlyPresentOptionals)
{
    const SongSection verse = section(Label::Verse, u"[G]Morning has broken"_s, 3);
    // Its text equals the stored form of the built-in verse label, so the round trip works only if
    // the two are written differently.
    const SongSection coda = section(SectionLabel::custom(u"verse"_s), u"Amen"_s);
    Song full(
            ModelID<Song>::generate(),
            u"Morning Has Broken"_s,
            {u"Eleanor Farjeon"_s, u"Trad."_s},
            u"Public domain"_s,
            u"12345"_s,
            u"C"_s,
            96,
            u"3/4"_s,
            {verse, coda},
            {},
            true,
            ModelID<Song>::generate());
    full.addArrangement(u"Short"_s);
    // Index 1 is the arrangement just added, because the constructor has already put the default
    // at index 0.
    full.updateArrangement(full.arrangements[1].id, [&](SongArrangement& a) { a.append(coda.id); });

    const QJsonObject json = encodeJsonValue(full).value().toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order of writing.
    EXPECT_EQ(
            json.keys(),
            (QStringList{
                    u"arrangements"_s,
                    u"authors"_s,
                    u"ccliNumber"_s,
                    u"copyright"_s,
                    u"id"_s,
                    u"isBundled"_s,
                    u"key"_s,
                    u"originalBundledID"_s,
                    u"sections"_s,
                    u"tempo"_s,
                    u"timeSignature"_s,
                    u"title"_s}));
    EXPECT_EQ(json[u"sections"].toArray()[1].toObject()[u"label"], u"custom:verse"_s);
    EXPECT_EQ(json[u"sections"].toArray()[0].toObject()[u"numberOverride"], 3);
    EXPECT_EQ(json[u"tempo"], 96);
    EXPECT_EQ(decodeJsonValue<Song>(json).value(), full);
    // Equal songs must hash equally, or a QSet could hold the same song twice after it was saved
    // and loaded.
    EXPECT_EQ(qHash(decodeJsonValue<Song>(json).value()), qHash(full));

    const Song bare = song({section(Label::Chorus, u"x"_s)});
    const QJsonObject bareJson = encodeJsonValue(bare).value().toObject();
    // Absent optionals are left out and not written as null. Empty or false values of required
    // fields are still written, as reading fails without those keys.
    EXPECT_EQ(
            bareJson.keys(),
            (QStringList{
                    u"arrangements"_s,
                    u"authors"_s,
                    u"id"_s,
                    u"isBundled"_s,
                    u"sections"_s,
                    u"title"_s}));
    EXPECT_FALSE(bareJson[u"sections"].toArray()[0].toObject().contains(u"numberOverride"));
    EXPECT_EQ(decodeJsonValue<Song>(bareJson).value(), bare);
}

TEST(Song, JsonReadingIsStrictAndAppliesNoDefault)
{
    const QByteArray minimal = R"({"id":"A1B2C3D4-E5F6-4789-ABCD-EF0123456789","title":"T","authors":[],
        "sections":[{"id":"11111111-2222-4333-8444-555555555555","label":"verse","lyrics":"a"}],
        "arrangements":[],"isBundled":false,"copyright":null,"tempo":null,"unknown":{"x":1}})";
    const auto read = decodeJson<Song>(minimal);
    ASSERT_TRUE(read.has_value()) << describe(read.error()).toStdString();
    // Reading leaves the list empty where the constructor would have added a default. The default
    // made on request, checked below, still covers the sections that were read.
    EXPECT_TRUE(read->arrangements.isEmpty());
    EXPECT_EQ(read->copyright, std::nullopt);
    EXPECT_EQ(read->tempo, std::nullopt);
    EXPECT_EQ(read->defaultArrangement().sectionIDs, idsOf(read->sections));
    // A null in the input is not carried over: writing the song again omits the key.
    EXPECT_FALSE(encodeJsonValue(*read).value().toObject().contains(u"copyright"));

    // Returns an altered copy of the valid document. The pattern must match its text exactly,
    // commas included. One that matches nothing leaves the document valid, and the case then fails
    // because decoding succeeds.
    const auto with = [&](const char* from, const char* to) {
        QByteArray bytes = minimal;
        bytes.replace(from, to);
        return bytes;
    };
    // A missing key gives KeyNotFound, and null in a required field gives ValueNotFound. A value
    // of the wrong JSON type gives TypeMismatch, while one of the right type with unusable content
    // gives DataCorrupted, as with a tempo of 96.5 or a malformed identifier. The path leads from
    // the root to the failing value, with list positions written as "Index 0", and a missing key
    // is itself the last step.
    const struct
    {
        const char* name;
        QByteArray json;
        Kind kind;
        QStringList path;
    } bad[] = {
            {"no title", with(R"("title":"T",)", ""), Kind::KeyNotFound, {u"title"_s}},
            {"no arrangements", with(R"("arrangements":[],)", ""), Kind::KeyNotFound, {u"arrangements"_s}},
            {"no isBundled", with(R"("isBundled":false,)", ""), Kind::KeyNotFound, {u"isBundled"_s}},
            {"null title", with(R"("title":"T")", R"("title":null)"), Kind::ValueNotFound, {u"title"_s}},
            {"author not a string",
             with(R"("authors":[])", R"("authors":[1])"),
             Kind::TypeMismatch,
             {u"authors"_s, u"Index 0"_s}},
            {"tempo a string", with(R"("tempo":null)", R"("tempo":"96")"), Kind::TypeMismatch, {u"tempo"_s}},
            {"tempo fractional",
             with(R"("tempo":null)", R"("tempo":96.5)"),
             Kind::DataCorrupted,
             {u"tempo"_s}},
            {"bad id", with("A1B2C3D4-", "nope-"), Kind::DataCorrupted, {u"id"_s}},
            {"section without lyrics",
             with(R"(,"lyrics":"a")", ""),
             Kind::KeyNotFound,
             {u"sections"_s, u"Index 0"_s, u"lyrics"_s}},
            {"label not a string",
             with(R"("label":"verse")", R"("label":2)"),
             Kind::TypeMismatch,
             {u"sections"_s, u"Index 0"_s, u"label"_s}},
            {"arrangement without name",
             with(R"("arrangements":[])",
                  R"("arrangements":[{"id":"11111111-2222-4333-8444-555555555555","sectionIDs":[]}])"),
             Kind::KeyNotFound,
             {u"arrangements"_s, u"Index 0"_s, u"name"_s}},
            {"arrangement entry not a uuid",
             with(R"("arrangements":[])",
                  R"("arrangements":[{"id":"11111111-2222-4333-8444-555555555555","name":"D","sectionIDs":["x"]}])"),
             Kind::DataCorrupted,
             {u"arrangements"_s, u"Index 0"_s, u"sectionIDs"_s, u"Index 0"_s}},
            {"copyright a number",
             with(R"("copyright":null)", R"("copyright":5)"),
             Kind::TypeMismatch,
             {u"copyright"_s}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        const auto result = decodeJson<Song>(c.json);
        // Ends the test here if decoding succeeded, because there would be no error to read in the
        // checks that follow.
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, c.kind) << describe(result.error()).toStdString();
        EXPECT_EQ(result.error().codingPath, c.path) << result.error().codingPath.join(u'/').toStdString();
    }
}

TEST(Song, EqualityAndHashingCoverEveryField)
{
    const Song base = song({section(Label::Verse, u"a"_s)});
    const std::function<void(Song&)> changes[] = {
            [](Song& s) { s.title += u"!"; },
            [](Song& s) { s.authors.append(u"x"_s); },
            [](Song& s) { s.copyright = QString(); },
            [](Song& s) { s.ccliNumber = u"1"_s; },
            [](Song& s) { s.key = u"G"_s; },
            [](Song& s) { s.tempo = 0; },
            [](Song& s) { s.timeSignature = u"4/4"_s; },
            [](Song& s) { s.sections[0].lyrics = u"b"_s; },
            [](Song& s) { s.sections[0].numberOverride = 1; },
            [](Song& s) { s.sections[0].label = SectionLabel::custom(u"verse"_s); },
            [](Song& s) { s.arrangements[0].name = u"Other"_s; },
            [](Song& s) { s.isBundled = true; },
            [](Song& s) { s.originalBundledID = ModelID<Song>(); },
    };
    QSet<Song> all{base};
    for (const auto& change : changes) {
        Song changed = base;
        change(changed);
        EXPECT_NE(changed, base);
        all.insert(changed);
    }
    // The set merges equal songs, so the full count shows that the changed songs also differ from
    // one another and not only from base. Two changes with the same result would make this fail.
    EXPECT_EQ(all.size(), qsizetype(std::size(changes)) + 1);
}

} // namespace
} // namespace qm
