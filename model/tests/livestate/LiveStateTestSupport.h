/*
 * Builds slides, groups and live states in memory for tests that work on LiveState. The slide
 * builders feed the group builders, whose groups go through `node` and `presentationOf` into a
 * Presentation, and `stateOf` or `liveStateOf` wraps that into the state under test. The slides
 * and groups made here get freshly generated identifiers, so a test has to keep the returned value
 * to refer to it later. Times are counted from one fixed UTC moment, so they depend neither on the
 * clock nor on the local time zone.
 */
#pragma once

#include "model/content/MediaContent.h"
#include "model/content/SlideContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/content/VideoFill.h"
#include "model/core/ModelID.h"
#include "model/livestate/LiveState.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SongReference.h"
#include "model/songs/Song.h"
#include "model/songs/SongSection.h"
#include "model/tests/support/TestPresentation.h"
#include "model/timers/AnnouncementLoop.h"
#include "model/timers/CountdownState.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cmath>
#include <optional>

namespace qm::livestatetest {

// Tests speak in seconds after one fixed moment.
inline QDateTime at(double secondsAfterBase)
{
    // Rounds to the nearest millisecond rather than cutting off, so a product that lands just
    // under a whole number is not one short: at(1.5) is 09:00:01.500.
    return QDateTime(QDate(2024, 5, 12), QTime(9, 0), Qt::UTC)
            .addMSecs(qint64(std::llround(secondsAfterBase * 1000)));
}

using testsupport::textSlide;

// Works on its own copy but keeps the identifier, so the slide passed in and the one returned must
// not both go into one presentation.
inline Slide skippedInPresent(Slide slide)
{
    slide.isSkippedInPresent = true;
    return slide;
}

inline Slide songSlide(
        const ModelID<Song>& songID,
        const ModelID<SongSection>& sectionID,
        const QString& line)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::song(
            SongSlideContent::make(songID, sectionID, 0, QStringLiteral("Verse 1"), QStringList{line}));
    return slide;
}

inline VideoFill videoNamed(const QString& fileName)
{
    VideoFill video;
    // The same hash for any name: two videos built here differ in their file name alone.
    video.media.contentHash = QString(64, QLatin1Char('b'));
    video.media.originalFilename = fileName;
    video.media.mediaType = MediaRef::MediaType::Video;
    return video;
}

inline Slide videoSlide(const QString& fileName)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::media(MediaContent::video(videoNamed(fileName)));
    return slide;
}

inline SlideGroup groupOf(QList<Slide> slides, SlideGroup::Kind kind = SlideGroup::Kind::user())
{
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = QStringLiteral("Group");
    group.kind = std::move(kind);
    group.slides = std::move(slides);
    return group;
}

inline SlideGroup songGroup(const ModelID<Song>& songID, QList<Slide> slides)
{
    // The group's kind names the song separately from its slides. Nothing here compares the two,
    // so pass the same `songID` that the slides were built with.
    return groupOf(std::move(slides), SlideGroup::Kind::song(SongReference{songID, std::nullopt}));
}

using testsupport::node;

using testsupport::presentationOf;

// From `start` to `end` seconds after the base moment, without backdrop or loop.
inline CountdownState countdown(double start, double end, CountdownState::AtZero atZero)
{
    return CountdownState(at(start), at(end), atZero, std::nullopt, std::nullopt, AnnouncementLoop{});
}

inline LiveState stateOf(Presentation presentation)
{
    LiveState state;
    state.presentation = std::move(presentation);
    return state;
}

// The position is stored unchecked: it may be empty or name a slide that the presentation does not
// hold.
inline LiveState liveStateOf(Presentation presentation, std::optional<ModelID<Slide>> position)
{
    LiveState state = stateOf(std::move(presentation));
    state.phase = LivePhase::live(at(0));
    state.operatorPosition = position;
    return state;
}

// The slide identifiers of a run order, for comparing whole orders.
inline QList<ModelID<Slide>> idsOf(const QList<RunEntry>& runOrder)
{
    // Keeps order and duplicates, so comparing two results also catches swapped or repeated
    // entries.
    QList<ModelID<Slide>> ids;
    for (const RunEntry& entry : runOrder) {
        ids.append(entry.slide.id);
    }
    return ids;
}

} // namespace qm::livestatetest
