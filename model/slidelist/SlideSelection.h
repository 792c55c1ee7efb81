#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>

#include <optional>
#include <ranges>

namespace qm {

struct Slide;

// The selection of a slide list: the selected slides, the current one (shown by the
// editor and stepped from by the keyboard) and the fixed end of range selections.
// Every operation returns a new selection.
//
// `order` is every slide of the presentation in document order; `visible` is what
// the list shows, in list order (a collapsed group shows one slide). A position in
// either is that of the identifier's first occurrence.
struct SlideSelection
{
    enum class ClickModifier {
        None,
        ExtendRange,
        Toggle,
    };
    enum class Extending : bool {
        No,
        Yes,
    };

    QSet<ModelID<Slide>> slideIDs;
    // Need not be selected.
    std::optional<ModelID<Slide>> currentID;
    std::optional<ModelID<Slide>> anchorID;

    [[nodiscard]] static SlideSelection empty() { return {}; }
    // Empty when nothing is selected, whatever the current and anchor hold.
    [[nodiscard]] bool isEmpty() const { return slideIDs.isEmpty(); }

    [[nodiscard]] static SlideSelection single(const ModelID<Slide>& slideID);
    // The set as given; current and anchor are its first slide in `order`.
    [[nodiscard]] static SlideSelection selecting(
            const QSet<ModelID<Slide>>& slideIDs,
            const QList<ModelID<Slide>>& order);

    [[nodiscard]] SlideSelection clicking(
            const ModelID<Slide>& slideID,
            ClickModifier modifier,
            const QList<ModelID<Slide>>& order) const;
    // Moves the current slide by `step` rows of `visible`, clamped at the ends. An
    // extended range runs in `order`, so it takes in slides hidden in collapsed groups.
    [[nodiscard]] SlideSelection stepping(
            qint64 step,
            Extending extending,
            const QList<ModelID<Slide>>& visible,
            const QList<ModelID<Slide>>& order) const;
    // Drops every slide that no longer exists; a current slide that went is replaced by
    // the nearest selected one, an anchor that went by the current.
    template<std::ranges::input_range Range>
    [[nodiscard]] SlideSelection keepingOnly(const Range& existing, const QList<ModelID<Slide>>& order) const
    {
        QSet<ModelID<Slide>> kept;
        for (const auto& id : existing) {
            kept.insert(id);
        }
        return keepingOnlySet(kept, order);
    }
    // The slide after the deleted ones, else the one before them, else nothing.
    [[nodiscard]] static SlideSelection afterDeleting(
            const QSet<ModelID<Slide>>& deletedIDs,
            const QList<ModelID<Slide>>& order);

    friend bool operator==(const SlideSelection&, const SlideSelection&) = default;

private:
    [[nodiscard]] SlideSelection keepingOnlySet(
            const QSet<ModelID<Slide>>& kept,
            const QList<ModelID<Slide>>& order) const;
};

// The set, then each optional as a presence flag followed by the identifier.
[[nodiscard]] size_t qHash(const SlideSelection& selection, size_t seed = 0);

} // namespace qm
