/*
 * Checks how the text of a slide is read and written, and how two commands build on that.
 * SlideText decides which content slots have editable text and splits or joins lyrics lines;
 * SetText writes through a slot or a layer, and RevertToSource brings edited scripture and song
 * content back to its source. Each command runs on a presentation, and the result is compared with
 * a slide changed directly by the test. Refused commands are checked for their exact error.
 */
#include "model/slidecommands/SlideText.h"

#include "model/slidecommands/RevertToSource.h"
#include "model/slidecommands/SetText.h"
#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

// The footer is present but empty while the last part is absent. An empty footer still counts as
// editable text.
SlideContent words()
{
    return SlideContent::text({u"Welcome"_s, u"Body"_s, QString(), std::nullopt});
}

// Contains no generated identifier, so two calls give equal values; a test can call it again to
// build the content it expects.
ScriptureContent verse()
{
    return ScriptureContent::make(
            VerseReference{BibleBook{u"JHN"_s}, 3, 16},
            std::nullopt,
            TranslationID{u"KJV"_s},
            u"For God so loved the world"_s);
}

// Song and section get new identifiers on each call, so a test that compares songs has to keep the
// one it made instead of calling this again.
SongSlideContent song(QStringList lines)
{
    return SongSlideContent::make(
            ModelID<Song>::generate(),
            ModelID<SongSection>::generate(),
            0,
            u"Verse 1"_s,
            std::move(lines));
}

// Lists slots of all the content kinds used here, so the table test can also try those a given
// slide must refuse. Media slots carry an index, and two of them are tried.
QList<ContentSlot> everySlot()
{
    return {ContentSlot::heading(),
            ContentSlot::body(),
            ContentSlot::footer(),
            ContentSlot::reference(),
            ContentSlot::verseText(),
            ContentSlot::sectionLabel(),
            ContentSlot::lyrics(),
            ContentSlot::media(0),
            ContentSlot::media(1)};
}

// Listing, reading and writing must agree for each pair of content and slot. A slot that is listed
// can be read and written; one that is not listed reads as nothing and refuses the write. Media
// and blank slides list no slots at all.
TEST(SlideTextTest, OneTableForReadingWritingAndListing)
{
    MediaContent picture =
            MediaContent::image(ImageFill{media(MediaRef::MediaType::Image, u"a.jpg"_s), MediaFit::Cover});
    const struct
    {
        const char* name;
        SlideContent content;
        QList<ContentSlot> editable;
        QStringList texts; // of the editable slots, in order
        // False only for the song without lines: it reads as an empty text, and writing that back
        // turns no lines into one empty line, so the slide is no longer equal.
        bool writesBackUnchanged = true;
    } cases[] = {
            {"text: an empty footer is an empty text",
             words(),
             {ContentSlot::heading(), ContentSlot::body(), ContentSlot::footer()},
             {u"Welcome"_s, u"Body"_s, QString()}},
            {"scripture: the verse text only",
             SlideContent::scripture(verse()),
             {ContentSlot::verseText()},
             {u"For God so loved the world"_s}},
            {"song: the lines joined, chords kept",
             SlideContent::song(song({u"A"_s, u"[G]B"_s})),
             {ContentSlot::lyrics()},
             {u"A\n[G]B"_s}},
            // Its empty text written back is one empty line.
            {"song without lines", SlideContent::song(song({})), {ContentSlot::lyrics()}, {QString()}, false},
            {"media", SlideContent::media(picture), {}, {}},
            {"blank", SlideContent::blank(), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Slide slide = labelled(u"A"_s, c.content);
        EXPECT_EQ(SlideText::editableTextSlots(slide), c.editable);
        for (const ContentSlot& slot : everySlot()) {
            SCOPED_TRACE(text(slot.caseName()));
            // The position in the editable list also picks the expected text, so both lists must
            // keep the same order. A result of -1 means the slot is not editable.
            const qsizetype at = c.editable.indexOf(slot);
            const std::optional<QString> read = SlideText::text(slide, slot);
            // Writing goes to a copy, so each slot starts from the same slide and a refused write
            // can be compared with the original.
            Slide written = slide;
            const auto result = SlideText::setText(written, u"New"_s, slot);
            if (at < 0) {
                EXPECT_EQ(read, std::nullopt);
                ASSERT_FALSE(result.has_value());
                EXPECT_EQ(result.error(), PresentationEditError::textNotEditable(slot));
                EXPECT_EQ(written, slide);
                continue;
            }
            EXPECT_EQ(read, c.texts.at(at));
            EXPECT_TRUE(result.has_value());
            EXPECT_EQ(SlideText::text(written, slot), u"New"_s);
            // Starts again from the untouched slide, not from the one that now says New, because
            // the question is whether writing back what was read changes anything.
            Slide rewritten = slide;
            ASSERT_TRUE(SlideText::setText(rewritten, *read, slot).has_value());
            EXPECT_EQ(rewritten == slide, c.writesBackUnchanged);
        }
    }
}

TEST(SlideTextTest, WritingKeepsTheSource)
{
    Slide scripture = labelled(u"S"_s, SlideContent::scripture(verse()));
    ASSERT_TRUE(
            SlideText::setText(scripture, u"For God so loved us"_s, ContentSlot::verseText()).has_value());
    // Built from a new verse with only the text replaced, so reference, translation and everything
    // else in the content must have survived the write.
    ScriptureContent expected = verse();
    expected.text = u"For God so loved us"_s;
    EXPECT_EQ(scripture.content, SlideContent::scripture(expected));
    EXPECT_TRUE(scripture.isEdited());

    Slide lyrics = labelled(u"L"_s, SlideContent::song(song({u"A"_s, u"B"_s})));
    ASSERT_TRUE(SlideText::setText(lyrics, u"C"_s, ContentSlot::lyrics()).has_value());
    const auto* content = lyrics.content.as<SongSlideContent>();
    EXPECT_EQ(content->lines, QStringList{u"C"_s});
    // The lines from the song stay beside the edited ones; reverting depends on them.
    EXPECT_EQ(content->sourceLines, (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(content->sectionLabel, u"Verse 1"_s);
}

// A line feed splits unless a carriage return stands right before it; that pair stays inside the
// line. Without such pairs, n line feeds give n + 1 lines: the three in "A\n\nB\n" give A, empty,
// B, empty. In "A\r\n\nB" the first line feed belongs to the pair and only the second splits,
// which leaves "A\r\n" and "B".
TEST(SlideTextTest, LyricsSplitAtEveryLineFeedOnly)
{
    const struct
    {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
            {"two lines", u"A\nB"_s, {u"A"_s, u"B"_s}},
            {"empty lines kept", u"A\n\nB\n"_s, {u"A"_s, QString(), u"B"_s, QString()}},
            {"the empty text is one empty line", QString(), {QString()}},
            {"a lone line feed", u"\n"_s, {QString(), QString()}},
            {"a carriage return and line feed does not split", u"A\r\nB"_s, {u"A\r\nB"_s}},
            {"a carriage return alone does not split", u"A\rB"_s, {u"A\rB"_s}},
            {"a line feed after such a pair splits", u"A\r\n\nB"_s, {u"A\r\n"_s, u"B"_s}},
            {"nothing is trimmed", u"  A \n B  "_s, {u"  A "_s, u" B  "_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with one other line, so the test also shows that old lines are replaced and not
        // added to.
        Slide slide = labelled(u"L"_s, SlideContent::song(song({u"x"_s})));
        ASSERT_TRUE(SlideText::setText(slide, c.text, ContentSlot::lyrics()).has_value());
        EXPECT_EQ(slide.content.as<SongSlideContent>()->lines, c.lines);
        // Reading joins the lines with line feeds and must give back the text exactly as written,
        // carriage returns and outer spaces included.
        EXPECT_EQ(SlideText::text(slide, ContentSlot::lyrics()), c.text);
    }
}

// A text slide whose layers cover the ways SetText can meet a layer: generated for an editable
// slot, free, a shape, a repeated identifier, and generated for a slot that text content does not
// have.
struct TextService
{
    Presentation presentation = presentationOf({});
    Slide slide;
    ModelID<Layer> body;   // generated for the body slot
    ModelID<Layer> free;   // the operator's own text layer
    ModelID<Layer> shape;  // a shape that claims the heading slot
    ModelID<Layer> twin;   // a second layer with the free layer's identifier
    ModelID<Layer> footer; // generated for a slot the content cannot edit

    TextService()
    {
        slide = labelled(u"A"_s, words());
        slide.layout = SlideLayout::named(LayoutID::bodyCentered());
        const Layer bodyLayer = textLayerOf(QString(), {}, ContentSlot::body());
        const Layer freeLayer = textLayerOf(u"Caption"_s);
        Layer twinLayer = textLayerOf(u"Twin"_s);
        twinLayer.id = freeLayer.id;
        Layer shapeLayer = shapeLayerOf();
        // Heading is a slot that text content can edit, so a refusal for this layer can only come
        // from its being a shape.
        shapeLayer.slot = ContentSlot::heading();
        const Layer referenceLayer = textLayerOf(QString(), {}, ContentSlot::reference());
        // The order matters: the free layer is at index 1, where a test looks for it, and comes
        // before its twin, so a search from the front meets it first.
        slide.layers = {bodyLayer, freeLayer, shapeLayer, twinLayer, referenceLayer};
        // The presentation gets a copy of the slide, made after its layers are set. The slide
        // member therefore keeps the state from before a command and serves as the starting point
        // for expected values.
        presentation.nodes = {SlideNode{group(u"G"_s, {labelled(u"X"_s), slide})}};
        body = bodyLayer.id;
        free = freeLayer.id;
        shape = shapeLayer.id;
        twin = twinLayer.id;
        // This identifier belongs to the layer for the reference slot, which text content cannot
        // edit.
        footer = referenceLayer.id;
    }
};

// A target can be a slot or a layer. A layer generated for a slot passes the text on to the
// content and is itself left unchanged, while a free layer stores the text in itself.
TEST(SetTextTest, WritesIntoTheContentOrTheLayer)
{
    using Service = const TextService&;
    const struct
    {
        const char* name;
        // A function instead of a value, because layer identifiers are generated anew for each
        // TextService and are known only inside the loop.
        SetText::Target (*target)(Service);
        QString text;
        void (*expect)(Slide& slide); // turns the slide into what it should become
    } cases[] = {
            {"a slot",
             [](Service) { return SetText::Target::slot(ContentSlot::footer()); },
             u"Sunday"_s,
             [](Slide& s) {
                 s.content.as<TextContent>()->footer = u"Sunday"_s;
             }},
            {"an empty text is written as it is",
             [](Service) { return SetText::Target::slot(ContentSlot::heading()); },
             QString(),
             [](Slide& s) {
                 // Clearing gives a null QString, which compares equal to an empty one, so either
                 // form in the result passes.
                 s.content.as<TextContent>()->heading.clear();
             }},
            {"a generated layer writes its slot and stays",
             [](Service s) { return SetText::Target::layer(s.body); },
             u"New body"_s,
             [](Slide& s) {
                 s.content.as<TextContent>()->body = u"New body"_s;
             }},
            {"a free layer takes the text; a later twin does not",
             [](Service s) { return SetText::Target::layer(s.free); },
             u"Hello"_s,
             [](Slide& s) {
                 // Only index 1 changes. The twin at index 3 has the same identifier and must
                 // still say Twin.
                 s.layers[1].kind.as<TextLayer>()->text = u"Hello"_s;
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextService service;
        // Taken from the member slide, which the command does not touch; it changes the copy
        // inside the presentation.
        Slide expected = service.slide;
        c.expect(expected);

        const SetText command(c.text, c.target(service), service.slide.id);
        EXPECT_EQ(command.name(), u"Edit Text"_s);
        const PresentationEditResult result = applied(command, service.presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, changeOf(service.slide.id));
        // Compares the whole slide, so a change to another slot, layer or setting would show up as
        // well.
        EXPECT_EQ(slideWithID(service.presentation, service.slide.id), expected);
    }
}

// A slot or a layer identifier given directly is wrapped in the matching Target, so callers may
// use either form with the same effect.
TEST(SetTextTest, TheThreeInitialisersMakeTheSameTargets)
{
    const ModelID<Slide> slide = ModelID<Slide>::generate();
    const ModelID<Layer> layer = ModelID<Layer>::generate();
    EXPECT_EQ(SetText(u"x"_s, ContentSlot::body(), slide).target, SetText::Target::slot(ContentSlot::body()));
    EXPECT_EQ(SetText(u"x"_s, layer, slide).target, SetText::Target::layer(layer));
    EXPECT_EQ(SetText(u"x"_s, SetText::Target::layer(layer), slide).slideID, slide);
    // Checks that the slot takes part in the hash, not just the fact that the target is a slot.
    EXPECT_NE(
            qHash(SetText::Target::slot(ContentSlot::body())),
            qHash(SetText::Target::slot(ContentSlot::footer())));
}

// Body is already the text of that slot. The presentation stays equal, yet the slide is reported
// as changed: SetText does not compare old and new text to decide what to report.
TEST(SetTextTest, WritingTheSameTextStillReportsTheSlide)
{
    TextService service;
    const Presentation before = service.presentation;
    const PresentationEditResult result =
            applied(SetText(u"Body"_s, ContentSlot::body(), service.slide.id), service.presentation);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, changeOf(service.slide.id));
    EXPECT_EQ(service.presentation, before);
}

// Each case breaks one condition and leaves the others valid, so the error shows which check
// refused. The layer errors depend on the kind of target: an unknown layer, a layer that is not
// text, and a text layer whose slot the content cannot edit.
TEST(SetTextTest, Refusals)
{
    const TextService service;
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    // Generated but given to no layer. The error carries the slide's identifier too, since the
    // layer was looked for on that slide.
    const ModelID<Layer> elsewhere = ModelID<Layer>::generate();
    const ModelID<Slide> id = service.slide.id;
    const struct
    {
        const char* name;
        SetText command;
        PresentationEditError error;
    } cases[] = {
            {"a missing slide",
             SetText(u"x"_s, ContentSlot::body(), gone),
             PresentationEditError::slideNotFound(gone)},
            {"a slot the content cannot edit",
             SetText(u"x"_s, ContentSlot::reference(), id),
             PresentationEditError::textNotEditable(ContentSlot::reference())},
            {"a missing layer",
             SetText(u"x"_s, elsewhere, id),
             PresentationEditError::layerNotFound(elsewhere, id)},
            {"a shape, even with a slot",
             SetText(u"x"_s, service.shape, id),
             PresentationEditError::notATextLayer(service.shape)},
            {"a generated layer whose slot cannot be edited",
             SetText(u"x"_s, service.footer, id),
             PresentationEditError::textNotEditable(ContentSlot::reference())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, service.presentation, c.error);
    }
}

// Slides that are not edited, or have no source, may be listed; they are skipped and left out of
// the reported change instead of causing an error.
TEST(RevertToSourceTest, RevertsOnlyEditedScriptureAndSong)
{
    Slide editedVerse = labelled(u"V"_s, SlideContent::scripture(verse()));
    // Only the text is overwritten, not the source kept beside it, which is what makes the verse
    // count as edited.
    editedVerse.content.as<ScriptureContent>()->text = u"Typed over"_s;
    // A layer and notes of its own, so the comparison further down shows that reverting touches
    // the content and nothing else on the slide.
    editedVerse.layers = {textLayerOf(u"kept"_s)};
    editedVerse.notes = u"V"_s;
    Slide editedSong = labelled(u"S"_s, SlideContent::song(song({u"A"_s, u"B"_s})));
    editedSong.content.as<SongSlideContent>()->lines = {u"A"_s};
    const Slide plainSong = labelled(u"P"_s, SlideContent::song(song({u"A"_s})));
    const Slide textSlide = labelled(u"T"_s, words());
    Presentation presentation = presentationOf(
            {SlideNode{editedVerse},
             SlideNode{group(u"G"_s, {editedSong, plainSong})},
             SlideNode{textSlide}});
    const Presentation before = presentation;

    // The verse is listed twice and must be reverted and reported once. Of the four different
    // slides listed, two are edited, and just those two are expected in the change.
    const RevertToSource command(
            QList{editedVerse.id, editedSong.id, plainSong.id, textSlide.id, editedVerse.id});
    EXPECT_EQ(command.name(), u"Revert to Source"_s);
    const PresentationEditResult result = applied(command, presentation);
    ASSERT_TRUE(result.has_value());
    PresentationChange expected;
    expected.slideIDs = {editedVerse.id, editedSong.id};
    EXPECT_EQ(*result, expected);

    Slide verseAfter = editedVerse;
    // The expected slides use the content's own revertToSource, so the test pins that the command
    // does the same as that method and leaves the rest of the slide alone.
    verseAfter.content.revertToSource();
    Slide songAfter = editedSong;
    songAfter.content.revertToSource();
    EXPECT_EQ(slideWithID(presentation, editedVerse.id), verseAfter);
    EXPECT_EQ(slideWithID(presentation, editedSong.id), songAfter);
    EXPECT_EQ(slideWithID(presentation, plainSong.id), plainSong);
    EXPECT_EQ(slideWithID(presentation, textSlide.id), textSlide);

    // Nothing edited: success, no slides.
    Presentation unedited = before;
    const PresentationEditResult none = applied(RevertToSource(QList{plainSong.id, textSlide.id}), unedited);
    ASSERT_TRUE(none.has_value());
    // A list without edited slides succeeds with an empty change, unlike an empty list, which is
    // refused as nothing to change.
    EXPECT_EQ(*none, PresentationChange::none());
    EXPECT_EQ(unedited, before);
}

TEST(RevertToSourceTest, RefusesBeforeRevertingAnything)
{
    // The list is typed because an empty one gives the compiler nothing to deduce the element type
    // from. It is refused even though no slide is missing.
    expectRefused(
            RevertToSource(QList<ModelID<Slide>>{}),
            presentationOf({}),
            PresentationEditError::nothingToChange());

    // The set's order follows the random identifiers: over several rounds the missing
    // slide comes after edited ones that would be reverted first.
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        Slide editedVerse = labelled(u"V"_s, SlideContent::scripture(verse()));
        editedVerse.content.as<ScriptureContent>()->text = u"Typed over"_s;
        Slide editedSong = labelled(u"S"_s, SlideContent::song(song({u"A"_s})));
        // Both slides are edited, so whichever the command met before the missing one would be
        // reverted if it did not look up all slides first.
        editedSong.content.as<SongSlideContent>()->lines = {u"B"_s};
        const Presentation presentation = presentationOf({SlideNode{editedVerse}, SlideNode{editedSong}});
        const ModelID<Slide> gone = ModelID<Slide>::generate();
        // With three identifiers in equally likely orders, the missing one comes first with chance
        // 1/3; for that to happen in all 16 rounds the chance is about 1 in 43 million.
        expectRefused(
                RevertToSource(QList{editedVerse.id, gone, editedSong.id}),
                presentation,
                PresentationEditError::slideNotFound(gone));
    }
}

} // namespace
} // namespace qm
