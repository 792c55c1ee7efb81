#include "model/live/LiveLookup.h"
#include "model/live/SongSectionRun.h"
#include "model/livestate/LiveState.h"
#include "model/livestate/RunSteps.h"

#include <QHash>

#include <variant>

namespace qm {

namespace {

// What the map reads of a run-order entry.
struct MapStep
{
    ModelID<Slide> slideID;
    bool isSkipped = false;
    std::optional<RunEntry::RepeatSource> repeatSource;
};

// The stage display reads the map after every change of the show. Without repeats no
// entry has a repeat source, and the steps give the run order without copying a slide.
QList<MapStep> mapSteps(const LiveState& state)
{
    QList<MapStep> steps;
    if (state.runOverlay.repeats.isEmpty()) {
        const QList<RunSteps::Step> run = RunSteps::of(state).steps;
        steps.reserve(run.size());
        for (const RunSteps::Step& step : run) {
            steps.append(MapStep{step.slideID, step.isSkipped, std::nullopt});
        }
        return steps;
    }
    const QList<RunEntry> entries = state.runOrder();
    steps.reserve(entries.size());
    for (const RunEntry& entry : entries) {
        steps.append(MapStep{entry.slide.id, entry.isSkipped, entry.repeatSource});
    }
    return steps;
}

// A repeated copy stands for the slide it copies.
ModelID<Slide> ownSlideID(const MapStep& step)
{
    return step.repeatSource ? step.repeatSource->originalSlideID : step.slideID;
}

SongMapSection::ID sectionIDOf(const MapStep& step, const SongSectionRun& run)
{
    if (step.repeatSource) {
        return SongMapSection::ID::repeat(step.repeatSource->repeatID);
    }
    return SongMapSection::ID::section(run.key);
}

} // namespace

std::optional<SongMap> LiveState::songMap() const
{
    const QList<MapStep> entries = mapSteps(*this);

    std::optional<ModelID<Slide>> position = operatorPosition;
    if (!position) {
        for (const MapStep& entry : entries) {
            if (!entry.isSkipped) {
                position = entry.slideID;
                break;
            }
        }
    }
    if (!position) {
        return std::nullopt;
    }
    const MapStep* current = nullptr;
    for (const MapStep& entry : entries) {
        if (entry.slideID == *position) {
            current = &entry;
            break;
        }
    }
    if (!current) {
        return std::nullopt;
    }
    const SlideGroup* group = LiveLookup::groupContaining(presentation, ownSlideID(*current));
    if (!group) {
        return std::nullopt;
    }
    const QList<SongSectionRun> runs = songSectionRuns(*group);
    if (runs.isEmpty()) {
        return std::nullopt;
    }
    QHash<ModelID<Slide>, qsizetype> runOfSlide;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const SongSectionRun::Range& range = runs.at(r).slides;
        for (qint64 i = range.lowerBound; i < range.upperBound && i < group->slides.size(); ++i) {
            runOfSlide.insert(group->slides.at(i).id, r);
        }
    }

    // One pass over the whole run order: entries of other groups, top-level slides and
    // credit slides are passed over without closing the section before them.
    QList<SongMapSection> sections;
    for (const MapStep& entry : entries) {
        const auto found = runOfSlide.constFind(ownSlideID(entry));
        if (found == runOfSlide.constEnd()) {
            continue;
        }
        const SongSectionRun& run = runs.at(*found);
        SongMapSection::ID id = sectionIDOf(entry, run);
        if (!sections.isEmpty() && sections.last().id == id) {
            SongMapSection& last = sections.last();
            last.slideIDs.append(entry.slideID);
            last.isSkipped = last.isSkipped && entry.isSkipped;
            continue;
        }
        SongMapSection section;
        section.id = std::move(id);
        section.section = run.key;
        section.label = run.label;
        section.slideIDs = {entry.slideID};
        section.isSkipped = entry.isSkipped;
        sections.append(std::move(section));
    }

    for (qsizetype k = 0; k < sections.size(); ++k) {
        if (sections.at(k).slideIDs.contains(*position)) {
            sections[k].isCurrent = true;
            for (qsizetype i = 0; i < k; ++i) {
                sections[i].isPlayed = true;
            }
            break;
        }
    }

    SongMap map;
    map.groupID = group->id;
    map.title = group->name;
    if (const auto* song = std::get_if<SlideGroup::Kind::Song>(&group->kind.value)) {
        map.song = song->reference;
    }
    map.sections = std::move(sections);
    return map;
}

std::optional<QString> LiveState::runNumberLabel(const ModelID<Slide>& slideID) const
{
    if (const std::optional<qint64> index = presentation.slideIndex(slideID)) {
        return QString::number(*index + 1);
    }
    // Every other entry is a repeated copy or a credit slide; without repeats only the
    // latter exist, and they carry no number.
    if (runOverlay.repeats.isEmpty()) {
        return std::nullopt;
    }
    for (const RunEntry& entry : runOrder()) {
        if (entry.slide.id != slideID) {
            continue;
        }
        if (!entry.repeatSource) {
            return std::nullopt;
        }
        const std::optional<qint64> copied = presentation.slideIndex(entry.repeatSource->originalSlideID);
        if (!copied) {
            return std::nullopt;
        }
        return QString(QString::number(*copied + 1) + QLatin1Char('r'));
    }
    return std::nullopt;
}

} // namespace qm
