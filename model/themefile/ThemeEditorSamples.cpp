/*
 * Builds the fixed list of sample slides and hands out one shared copy of it. Each entry wraps its
 * content in a slide that follows the theme's default layout. Only the announcement also names a
 * layout, and it does so beside the slide, so whoever draws the sample has to apply it.
 */
#include "model/themefile/ThemeEditorSamples.h"

#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qm::ThemeEditorSamples {

namespace {

// Takes the content by value so that it can be moved into the slide. Each call generates a fresh
// identifier, so two slides built from the same content still compare unequal.
Slide sampleSlide(SlideContent content)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    slide.layout = SlideLayout::themeDefault();
    return slide;
}

QList<Sample> makeSamples()
{
    // Adjacent literals join into one before the suffix applies, and the unprefixed piece takes on
    // the u prefix of the others, so this is a single UTF-16 string.
    const QString verse = u"For God so loved the world, that he gave his only begotten Son, that whosoever "
                          u"believeth in him "
                          "should not perish, but have everlasting life."_s;
    const QStringList lyrics{u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
    const QStringList notices{
            u"Youth night · Friday 7 PM"_s,
            u"Food pantry · Saturday 9 AM"_s,
            u"Baptism class · Sunday 9 AM"_s,
    };

    return {
            Sample{u"text"_s,
                   sampleSlide(SlideContent::text(TextContent{
                           u"Welcome Home"_s,
                           u"Grace Community · Sunday 10:30"_s,
                           {},
                           std::nullopt})),
                   std::nullopt},
            Sample{u"scripture"_s,
                   sampleSlide(SlideContent::scripture(ScriptureContent::make(
                           VerseReference{BibleBook(u"JHN"), 3, 16},
                           std::nullopt,
                           TranslationID(u"KJV"),
                           verse))),
                   std::nullopt},
            // Identifiers of no song in any library.
            Sample{u"song"_s,
                   sampleSlide(SlideContent::song(SongSlideContent::make(
                           ModelID<Song>::generate(),
                           ModelID<SongSection>::generate(),
                           0,
                           u"Verse 1"_s,
                           lyrics))),
                   std::nullopt},
            Sample{u"announcement"_s,
                   sampleSlide(SlideContent::text(
                           TextContent{u"This week"_s, notices.join(QLatin1Char('\n')), {}, std::nullopt})),
                   LayoutID::announcement()},
    };
}

} // namespace

const QList<Sample>& samples()
{
    // A local static is initialized on the first call, and threads arriving meanwhile wait for it.
    // Calling makeSamples() each time instead would give the slides new identifiers.
    static const QList<Sample> list = makeSamples();
    return list;
}

} // namespace qm::ThemeEditorSamples
