/*
 * Builds slides, groups and video fills for tests of the live model. Slides and groups made here
 * get fresh identifiers while fields of no interest are fixed, so a test states just what it
 * depends on. The helpers for text slides, nodes and presentations are taken over from
 * testsupport, which lets a test name them through this one namespace.
 */
#pragma once

#include "model/content/MediaContent.h"
#include "model/content/SlideContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/content/VideoFill.h"
#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/songs/Song.h"
#include "model/songs/SongSection.h"
#include "model/tests/support/TestPresentation.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qm::livetest {

// The label also yields the single lyric line, so V gives the line "V line".
inline Slide songSlide(const ModelID<SongSection>& sectionID, qint64 occurrence, const QString& label)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::song(SongSlideContent::make(
            ModelID<Song>(),
            sectionID,
            occurrence,
            label,
            QStringList{label + QStringLiteral(" line")}));
    return slide;
}

using testsupport::textSlide;

inline Slide blankSlide()
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::blank();
    return slide;
}

inline VideoFill videoNamed(const QString& fileName)
{
    VideoFill video;
    // The hash does not depend on the name, so the filename alone tells two of these videos apart.
    video.media.contentHash = QString(64, QLatin1Char('a'));
    video.media.originalFilename = fileName;
    video.media.mediaType = MediaRef::MediaType::Video;
    return video;
}

inline SlideGroup groupOf(QList<Slide> slides, SlideGroup::Kind kind = SlideGroup::Kind::user())
{
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = QStringLiteral("Amazing Grace");
    group.kind = std::move(kind);
    group.slides = std::move(slides);
    return group;
}

using testsupport::node;

using testsupport::presentationOf;

} // namespace qm::livetest
