/*
 * Builds slides and slide groups from a song. An order of section identifiers is resolved against
 * the song one entry at a time, each section found is cut into pages, and each page becomes a
 * slide that records its song, section, occurrence and label. Both group functions end in the one
 * taking an explicit order, which wraps the slides under the song's title. Apart from the new
 * identifiers, the result depends only on the arguments.
 */
#include "model/songslides/SongSlideBuilder.h"

#include "model/content/SlideContent.h"
#include "model/content/SongSlideContent.h"
#include "model/presentation/SlideLayout.h"
#include "model/presentation/SongReference.h"

#include <QHash>

#include <algorithm>

namespace qm::SongSlideBuilder {

namespace {

qsizetype lineCount(LyricLineCount count)
{
    switch (count) {
    case LyricLineCount::Two:
        return 2;
    case LyricLineCount::Four:
        return 4;
    }
    // Not a case of the enumeration: a page of at least one line keeps the cutting finite.
    return std::max<qsizetype>(1, qsizetype(count));
}

Slide songSlide(
        const Song& song,
        const SongSection& section,
        qint64 occurrence,
        const QString& label,
        const QStringList& lines)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::song(SongSlideContent::make(song.id, section.id, occurrence, label, lines));
    slide.layout = SlideLayout::themeDefault();
    return slide;
}

} // namespace

QList<SongSlidePage> slidePages(const SongSection& section, LyricLineCount linesPerSlide)
{
    const qsizetype perPage = lineCount(linesPerSlide);
    QList<SongSlidePage> pages;
    const QList<QStringList> runs = section.lineRuns();
    for (qsizetype run = 0; run < runs.size(); ++run) {
        const QStringList& lines = runs.at(run);
        // Every run starts its own page, even if the previous page has room: with two lines per
        // page, runs of 3 and 2 lines give pages of 2, 1 and 2 lines, and only the third is marked
        // as starting a run.
        for (qsizetype start = 0; start < lines.size(); start += perPage) {
            pages.append(SongSlidePage{
                    lines.mid(start, std::min(perPage, lines.size() - start)),
                    run > 0 && start == 0});
        }
    }
    return pages;
}

QList<Slide> slides(const Song& song, const QList<ModelID<SongSection>>& order, LyricLineCount linesPerSlide)
{
    QList<Slide> result;
    QHash<ModelID<SongSection>, qint64> appearances;
    for (const ModelID<SongSection>& sectionID : order) {
        const std::optional<SongSection> section = song.section(sectionID);
        if (!section) {
            continue;
        }
        // A first lookup inserts 0, so occurrences count from 0 for each section: the order A, B,
        // A gives 0, 0, 1. The increment stands outside the page loop so that all pages of one
        // appearance share its number.
        qint64& count = appearances[sectionID];
        const qint64 occurrence = count++;
        const QString label = song.displayLabel(sectionID);
        for (const SongSlidePage& page : slidePages(*section, linesPerSlide)) {
            // Only the lines go into the slide; the page's run marker is dropped.
            result.append(songSlide(song, *section, occurrence, label, page.lines));
        }
    }
    return result;
}

std::optional<SlideGroup> group(
        const Song& song,
        const std::optional<SongArrangement>& arrangement,
        LyricLineCount linesPerSlide,
        const std::optional<ModelID<Theme>>& themeID)
{
    // Taken once: a song without arrangements synthesizes a new identifier on every call.
    const SongArrangement used = arrangement ? *arrangement : song.defaultArrangement();
    // The identifier list as second argument selects the overload below, so this is no recursion.
    return group(song, used.sectionIDs, used.id, linesPerSlide, themeID);
}

std::optional<SlideGroup> group(
        const Song& song,
        const QList<ModelID<SongSection>>& order,
        const std::optional<ModelID<SongArrangement>>& arrangementID,
        LyricLineCount linesPerSlide,
        const std::optional<ModelID<Theme>>& themeID)
{
    // The slides are built first, so an order that yields none returns before a group identifier
    // is generated.
    QList<Slide> built = slides(song, order, linesPerSlide);
    if (built.isEmpty()) {
        return std::nullopt;
    }
    SlideGroup result;
    result.id = ModelID<SlideGroup>::generate();
    result.name = song.title;
    result.kind = SlideGroup::Kind::song(SongReference{song.id, arrangementID});
    result.themeID = themeID;
    result.isAnchor = false;
    result.slides = std::move(built);
    return result;
}

} // namespace qm::SongSlideBuilder
