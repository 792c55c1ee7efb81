#include "model/live/RunOverlay.h"

#include "model/live/LiveLookup.h"
#include "model/live/SectionRunIndex.h"
#include "model/live/SongSectionRun.h"
#include "model/presentation/ListHash.h"

#include <QByteArray>
#include <QHash>
#include <QUuid>

#include <algorithm>
#include <variant>
#include <vector>

namespace qm {

namespace {

// Builds one run order: the presentation's entries and the repeats' copies after the
// runs they are placed after.
class RunOrderBuilder
{
public:
    RunOrderBuilder(const RunOverlay& overlay, const Presentation& presentation)
        : m_overlay(overlay)
        , m_runIndex(sectionRunsBySlideID(presentation))
        , m_takenIDs(LiveLookup::slideIDs(presentation))
    {
        const QList<SectionRepeat>& repeats = m_overlay.repeats;
        for (qsizetype i = 0; i < repeats.size(); ++i) {
            const RepeatPlacement& after = repeats.at(i).after;
            if (const auto* section = std::get_if<RepeatPlacement::Section>(&after.value)) {
                m_afterSection[section->slideID].append(i);
            } else {
                m_afterRepeat[std::get<RepeatPlacement::Repeat>(after.value).repeatID].append(i);
            }
        }
    }

    QList<RunEntry> build(const Presentation& presentation)
    {
        for (const SlideNode& node : presentation.nodes) {
            if (const auto* slide = std::get_if<Slide>(&node.value)) {
                appendOwnEntry(*slide);
            } else {
                appendGroup(std::get<SlideGroup>(node.value));
            }
        }
        return std::move(m_entries);
    }

private:
    // One pending level of the depth-first expansion: the repeats selected there, in
    // the order of the overlay's list, and the next one to play.
    struct Level
    {
        QList<qsizetype> selected;
        qsizetype next = 0;
        qint64 depth = 0;
    };

    void appendOwnEntry(const Slide& slide)
    {
        m_entries.append(RunEntry{slide, m_overlay.isEffectivelySkipped(slide), std::nullopt});
    }

    void appendGroup(const SlideGroup& group)
    {
        const QList<SongSectionRun> runs = songSectionRuns(group);
        qsizetype nextRun = 0; // runs are in slide order and do not overlap
        for (qsizetype i = 0; i < group.slides.size(); ++i) {
            appendOwnEntry(group.slides.at(i));
            if (nextRun < runs.size() && runs.at(nextRun).slides.upperBound - 1 == i) {
                const SongSectionRun::Range range = runs.at(nextRun).slides;
                ++nextRun;
                expand(repeatsAfterRun(group, range));
            }
        }
    }

    // The repeats placed section(x) for a slide x of the run, in the overlay's order.
    QList<qsizetype> repeatsAfterRun(const SlideGroup& group, const SongSectionRun::Range& range) const
    {
        QList<qsizetype> selected;
        for (qint64 i = range.lowerBound; i < range.upperBound; ++i) {
            const auto found = m_afterSection.constFind(group.slides.at(i).id);
            if (found != m_afterSection.constEnd()) {
                selected.append(*found);
            }
        }
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        return selected;
    }

    // Each selected repeat plays its run, then, depth first, the repeats placed after
    // it. Iterative, since a chain can be as deep as the overlay has repeats.
    void expand(QList<qsizetype> atLevelZero)
    {
        const qint64 maxDepth = m_overlay.repeats.size();
        std::vector<Level> pending;
        pending.push_back(Level{std::move(atLevelZero), 0, 0});
        while (!pending.empty() && !m_exhausted) {
            Level& level = pending.back();
            if (level.next == level.selected.size()) {
                pending.pop_back();
                continue;
            }
            const SectionRepeat& repeat = m_overlay.repeats.at(level.selected.at(level.next++));
            const qint64 depth = level.depth;
            // A repeat whose section slide lies in no run adds nothing, and neither do
            // the repeats placed after it.
            if (!play(repeat)) {
                continue;
            }
            // Only two repeats sharing one identifier make a chain deeper than the list
            // is long; the depth limit ends that cycle.
            if (depth + 1 > maxDepth) {
                continue;
            }
            const auto below = m_afterRepeat.constFind(repeat.id);
            if (below != m_afterRepeat.constEnd()) {
                pending.push_back(Level{*below, 0, depth + 1});
            }
        }
    }

    bool play(const SectionRepeat& repeat)
    {
        const std::optional<QList<Slide>> source = sectionRunSlides(repeat.sectionSlideID, m_runIndex);
        if (!source) {
            return false;
        }
        if (m_plays >= RunOverlay::kMaxRepeatPlays
            || m_repeatedEntries + source->size() > RunOverlay::kMaxRepeatedEntries) {
            m_exhausted = true;
            return false;
        }
        ++m_plays;
        for (const Slide& original : *source) {
            const ModelID<Slide> copyID = RunOverlay::repeatSlideID(original.id, repeat.id);
            // A copy that a kept repeat turned into a real slide plays as that slide.
            if (m_takenIDs.contains(copyID)) {
                continue;
            }
            Slide copy = original;
            copy.id = copyID;
            // The overlay's own skips name presentation slides; a copy follows only its
            // source's flag and unskip.
            const bool skipped =
                    original.isSkippedInPresent && !m_overlay.unskippedSlideIDs.contains(original.id);
            m_entries.append(
                    RunEntry{std::move(copy), skipped, RunEntry::RepeatSource{repeat.id, original.id}});
            ++m_repeatedEntries;
        }
        return true;
    }

    const RunOverlay& m_overlay;
    const SectionRunIndex m_runIndex;
    const QSet<ModelID<Slide>> m_takenIDs;
    QHash<ModelID<Slide>, QList<qsizetype>> m_afterSection;
    QHash<ModelID<SectionRepeat>, QList<qsizetype>> m_afterRepeat;
    QList<RunEntry> m_entries;
    qsizetype m_plays = 0;
    qsizetype m_repeatedEntries = 0;
    bool m_exhausted = false;
};

} // namespace

QList<RunEntry> RunOverlay::apply(const Presentation& presentation) const
{
    return RunOrderBuilder(*this, presentation).build(presentation);
}

ModelID<SectionRepeat> RunOverlay::addRepeat(
        const ModelID<Slide>& sectionSlideID,
        const RepeatPlacement& after,
        const ModelID<SectionRepeat>& id)
{
    repeats.append(SectionRepeat{id, sectionSlideID, after});
    return id;
}

void RunOverlay::removeRepeat(const ModelID<SectionRepeat>& id)
{
    const auto first = std::find_if(repeats.cbegin(), repeats.cend(), [&id](const SectionRepeat& repeat) {
        return repeat.id == id;
    });
    if (first == repeats.cend()) {
        return;
    }
    const RepeatPlacement removedPlacement = first->after;
    repeats.removeIf([&id](const SectionRepeat& repeat) { return repeat.id == id; });
    const RepeatPlacement placedAfterRemoved = RepeatPlacement::repeat(id);
    for (SectionRepeat& repeat : repeats) {
        if (repeat.after == placedAfterRemoved) {
            repeat.after = removedPlacement;
        }
    }
}

std::optional<RepeatKeeping> RunOverlay::keeping(
        const ModelID<SectionRepeat>& id,
        const Presentation& presentation) const
{
    const auto firstWithID = [this](const ModelID<SectionRepeat>& wanted) -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < repeats.size(); ++i) {
            if (repeats.at(i).id == wanted) {
                return i;
            }
        }
        return std::nullopt;
    };
    const std::optional<qsizetype> kept = firstWithID(id);
    if (!kept) {
        return std::nullopt;
    }
    const SectionRepeat& repeat = repeats.at(*kept);

    // The copies go after the run at the root of the repeat's placement chain. A chain
    // longer than the list has a cycle.
    RepeatPlacement link = repeat.after;
    qsizetype linksFollowed = 0;
    while (const auto* parentLink = std::get_if<RepeatPlacement::Repeat>(&link.value)) {
        const std::optional<qsizetype> parent = firstWithID(parentLink->repeatID);
        if (!parent || linksFollowed == repeats.size()) {
            return std::nullopt;
        }
        ++linksFollowed;
        link = repeats.at(*parent).after;
    }
    const ModelID<Slide> anchorSlide = std::get<RepeatPlacement::Section>(link.value).slideID;

    const SectionRunIndex runIndex = sectionRunsBySlideID(presentation);
    const std::optional<QList<Slide>> source = sectionRunSlides(repeat.sectionSlideID, runIndex);
    if (!source || source->isEmpty()) {
        return std::nullopt;
    }
    const ModelID<Slide> firstCopyID = repeatSlideID(source->first().id, repeat.id);
    const std::optional<QList<Slide>> anchorRun = sectionRunSlides(anchorSlide, runIndex);
    if (!anchorRun) {
        return std::nullopt;
    }
    QSet<ModelID<Slide>> anchorRunIDs;
    for (const Slide& slide : *anchorRun) {
        anchorRunIDs.insert(slide.id);
    }

    // Where each repeat first played in the run order as it stands, the kept one
    // included; a repeat that played nothing has no place.
    const QList<RunEntry> entries = apply(presentation);
    QHash<ModelID<SectionRepeat>, qsizetype> firstPlayed;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const std::optional<RunEntry::RepeatSource>& from = entries.at(i).repeatSource;
        if (from && !firstPlayed.contains(from->repeatID)) {
            firstPlayed.insert(from->repeatID, i);
        }
    }
    const qsizetype keptPlayedAt = firstPlayed.value(repeat.id, entries.size());

    // Whatever played after the kept copies now follows the new run they make.
    RunOverlay overlay;
    overlay.skippedSlideIDs = skippedSlideIDs;
    overlay.unskippedSlideIDs = unskippedSlideIDs;
    overlay.repeats = repeats;
    overlay.repeats.removeAt(*kept);
    const RepeatPlacement afterKept = RepeatPlacement::repeat(repeat.id);
    for (SectionRepeat& other : overlay.repeats) {
        if (other.after == afterKept) {
            other.after = RepeatPlacement::section(firstCopyID);
            continue;
        }
        const auto* section = std::get_if<RepeatPlacement::Section>(&other.after.value);
        const auto played = firstPlayed.constFind(other.id);
        if (section && anchorRunIDs.contains(section->slideID) && played != firstPlayed.constEnd()
            && *played > keptPlayedAt) {
            other.after = RepeatPlacement::section(firstCopyID);
        }
    }
    return RepeatKeeping{KeepSectionRepeat(repeat, anchorSlide), std::move(overlay)};
}

bool RunOverlay::isSkipped(const QList<ModelID<Slide>>& slideIDs, const Presentation& presentation) const
{
    if (slideIDs.isEmpty()) {
        return false;
    }
    for (const ModelID<Slide>& id : slideIDs) {
        if (skippedSlideIDs.contains(id)) {
            continue;
        }
        const Slide* slide = LiveLookup::slide(presentation, id);
        if (!slide || !slide->isSkippedInPresent || unskippedSlideIDs.contains(id)) {
            return false;
        }
    }
    return true;
}

void RunOverlay::toggleSkip(const QList<ModelID<Slide>>& slideIDs, const Presentation& presentation)
{
    const bool anySkippedHere =
            std::any_of(slideIDs.cbegin(), slideIDs.cend(), [this](const ModelID<Slide>& id) {
                return skippedSlideIDs.contains(id);
            });
    if (anySkippedHere) {
        for (const ModelID<Slide>& id : slideIDs) {
            skippedSlideIDs.remove(id);
        }
        return;
    }
    if (isSkipped(slideIDs, presentation)) {
        // Every slide exists and is marked, so all of them are shown from now on.
        for (const ModelID<Slide>& id : slideIDs) {
            unskippedSlideIDs.insert(id);
        }
        return;
    }
    for (const ModelID<Slide>& id : slideIDs) {
        skippedSlideIDs.insert(id);
    }
}

bool RunOverlay::isEffectivelySkipped(const Slide& slide) const
{
    return skippedSlideIDs.contains(slide.id)
           || (slide.isSkippedInPresent && !unskippedSlideIDs.contains(slide.id));
}

ModelID<Slide> RunOverlay::repeatSlideID(
        const ModelID<Slide>& slideID,
        const ModelID<SectionRepeat>& repeatID)
{
    QByteArray bytes = slideID.rawValue().toRfc4122();
    const QByteArray other = repeatID.rawValue().toRfc4122();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = char(bytes.at(i) ^ other.at(i));
    }
    return ModelID<Slide>(QUuid::fromRfc4122(bytes));
}

size_t qHash(const RunOverlay& overlay, size_t seed)
{
    seed = qHashMulti(seed, overlay.skippedSlideIDs, overlay.unskippedSlideIDs);
    return detail::qHashList(overlay.repeats, seed);
}

} // namespace qm
