#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/songs/Song.h"
#include "model/songs/SongArrangement.h"
#include "model/songs/SongSection.h"
#include "model/songslides/SongSlidePage.h"
#include "model/theme/LyricLineCount.h"

#include <QList>

#include <optional>

namespace qm {

struct Theme;

// Turns songs into slides: each section of an order is cut into pages of lyric lines,
// one slide per page. Every slide and group gets a new identifier; the slides carry no
// layers, since their generated layers come from the layout engine under the theme the
// caller applies.
namespace SongSlideBuilder {

// The section's pages: each run of lines cut on its own into pages of the given count,
// the last page of a run holding what remains.
[[nodiscard]] QList<SongSlidePage> slidePages(const SongSection& section, LyricLineCount linesPerSlide);

// The slides of the sections named by `order`, in order. Entries naming a section the
// song lacks are skipped and not counted; a section without lines gives no slide but
// its appearance still counts towards the occurrences of its later ones.
[[nodiscard]] QList<Slide> slides(
        const Song& song,
        const QList<ModelID<SongSection>>& order,
        LyricLineCount linesPerSlide);

// The song's group in the given arrangement, or its default arrangement when none is
// given. Absent when the order yields no slide.
[[nodiscard]] std::optional<SlideGroup> group(
        const Song& song,
        const std::optional<SongArrangement>& arrangement,
        LyricLineCount linesPerSlide,
        const std::optional<ModelID<Theme>>& themeID);

// The song's group for an explicit order, naming `arrangementID` as given. Absent when
// the order yields no slide.
[[nodiscard]] std::optional<SlideGroup> group(
        const Song& song,
        const QList<ModelID<SongSection>>& order,
        const std::optional<ModelID<SongArrangement>>& arrangementID,
        LyricLineCount linesPerSlide,
        const std::optional<ModelID<Theme>>& themeID);

} // namespace SongSlideBuilder

} // namespace qm
