/*
 * Builds slides, groups and a small presentation in memory for tests, with freshly generated
 * identifiers. The slide builders choose the content kind and leave the remaining fields at their
 * defaults. The group builders wrap a list of slides under a kind and an optional theme, and a
 * list of nodes then becomes a presentation. No layout runs here, so a slide's layers stay as
 * default construction leaves them. Because identifiers are new on each call, a test must keep the
 * built slide, or read it through idsOf, to refer to it later.
 */
#pragma once

#include "model/content/MediaContent.h"
#include "model/content/ScriptureContent.h"
#include "model/content/ScripturePassage.h"
#include "model/content/SlideContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SongReference.h"
#include "model/tests/support/TestPresentation.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm::test {

inline Slide slideWith(SlideContent content)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    return slide;
}

// The section identifier is generated per call, so two slides of one song belong to different
// sections.
inline Slide songSlide(const ModelID<Song>& songID)
{
    return slideWith(SlideContent::song(SongSlideContent::make(
            songID,
            ModelID<SongSection>::generate(),
            0,
            QStringLiteral("Verse"),
            {QStringLiteral("line")})));
}

// The chapter is fixed at 1 and the text is the same for every verse, so tests can vary the
// translation, the book and the verse.
inline Slide scriptureSlide(const char16_t* translation, const char16_t* book, qint64 verse = 1)
{
    return slideWith(SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook(QString::fromUtf16(book)), 1, verse},
            std::nullopt,
            TranslationID(QString::fromUtf16(translation)),
            QStringLiteral("In the beginning"))));
}

inline Slide textSlide()
{
    return slideWith(SlideContent::text(TextContent{QStringLiteral("Welcome"), {}, {}, std::nullopt}));
}

inline Slide mediaSlide()
{
    return slideWith(SlideContent::media(MediaContent{}));
}

inline Slide blankSlide()
{
    return slideWith(SlideContent::blank());
}

inline SlideGroup group(
        SlideGroup::Kind kind,
        QList<Slide> slides,
        std::optional<ModelID<Theme>> themeID = {})
{
    SlideGroup g;
    g.id = ModelID<SlideGroup>::generate();
    g.name = QStringLiteral("Group");
    g.kind = std::move(kind);
    g.themeID = themeID;
    g.slides = std::move(slides);
    return g;
}

inline SlideGroup songGroup(
        const ModelID<Song>& songID,
        QList<Slide> slides,
        std::optional<ModelID<Theme>> themeID = {})
{
    return group(SlideGroup::Kind::song(SongReference{songID, std::nullopt}), std::move(slides), themeID);
}

// The passage names KJV whatever translation the slides inside carry, so a test can pair a group
// with slides of another translation.
inline SlideGroup scriptureGroup(QList<Slide> slides, std::optional<ModelID<Theme>> themeID = {})
{
    return group(
            SlideGroup::Kind::scripture(ScripturePassage{TranslationID(u"KJV"), {}}),
            std::move(slides),
            themeID);
}

inline SlideGroup userGroup(QList<Slide> slides)
{
    return group(SlideGroup::Kind::user(), std::move(slides));
}

using testsupport::node;

// The list of themes is left unset. A group theme passed to the builders above is therefore just
// an identifier here, unless the test adds the theme itself.
inline Presentation presentation(QList<SlideNode> nodes)
{
    Presentation p;
    p.id = ModelID<Presentation>::generate();
    p.name = QStringLiteral("Sunday");
    p.themeID = ModelID<Theme>::clean();
    p.nodes = std::move(nodes);
    return p;
}

inline QList<ModelID<Slide>> idsOf(const QList<Slide>& slides)
{
    QList<ModelID<Slide>> ids;
    for (const Slide& slide : slides) {
        ids.append(slide.id);
    }
    return ids;
}

} // namespace qm::test
