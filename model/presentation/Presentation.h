#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/TransitionSettings.h"
#include "model/core/ModelID.h"
#include "model/presentation/AspectRatio.h"
#include "model/presentation/MediaUse.h"
#include "model/presentation/PresentationEditError.h"
#include "model/presentation/PresentationInvariantViolation.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SlidePosition.h"
#include "model/theme/Theme.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <expected>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace qm {

// A document whose schema version this program cannot read. The texts for the user
// do not show the version read.
struct SchemaVersionError
{
    struct Newer
    {
        qint64 version = 0;
        friend bool operator==(const Newer&, const Newer&) = default;
    };
    struct Invalid
    {
        qint64 version = 0;
        friend bool operator==(const Invalid&, const Invalid&) = default;
    };

    std::variant<Newer, Invalid> value;

    [[nodiscard]] static SchemaVersionError newer(qint64 version) { return {Newer{version}}; }
    [[nodiscard]] static SchemaVersionError invalid(qint64 version) { return {Invalid{version}}; }
    [[nodiscard]] qint64 version() const;

    friend bool operator==(const SchemaVersionError&, const SchemaVersionError&) = default;
};

[[nodiscard]] size_t qHash(const SchemaVersionError& error, size_t seed = 0);
[[nodiscard]] QString describe(const SchemaVersionError& error);

// Reading a document fails on its schema version before anything else, or on its
// content with the reader's error.
struct PresentationDecodingError
{
    std::variant<SchemaVersionError, DecodingError> value;

    friend bool operator==(const PresentationDecodingError&, const PresentationDecodingError&) = default;
};

[[nodiscard]] QString describe(const PresentationDecodingError& error);

namespace detail {

// A change handed to `updateSlide` or `updateGroup`: it edits its target in place and
// returns nothing, or refuses with an edit error.
template<class Change, class Target>
concept PresentationEditChange = std::invocable<Change&, Target&> &&(
        std::is_void_v<std::invoke_result_t<
                Change&,
                Target&>> || std::convertible_to<std::invoke_result_t<Change&, Target&>, std::expected<void, PresentationEditError>>);

template<class Change, class Target>
std::expected<void, PresentationEditError> runEditChange(Change& change, Target& target)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Change&, Target&>>) {
        std::invoke(change, target);
        return {};
    } else {
        return std::invoke(change, target);
    }
}

} // namespace detail

// The document: the slides of one service with its name, theme and the themes it
// carries. The record enforces nothing about its content; the document's invariants
// are checked separately.
struct Presentation
{
    static constexpr qint64 currentSchemaVersion = 3;

    qint64 schemaVersion = currentSchemaVersion; // a read document always holds the current one
    ModelID<Presentation> id;
    QString name;
    ModelID<Theme> themeID; // one of `themes` or a built-in theme
    AspectRatio aspectRatio = AspectRatio::SixteenByNine;
    std::optional<TransitionSettings> defaultTransition;
    QList<SlideNode> nodes;
    QList<Theme> themes;

    friend bool operator==(const Presentation&, const Presentation&) = default;

    // Versions 1 and 2 read by the rules of version 3; nothing is converted.
    [[nodiscard]] static std::expected<Presentation, PresentationDecodingError> fromJson(
            const JsonReader& in);
    // The bytes of "presentation.json".
    [[nodiscard]] static std::expected<Presentation, PresentationDecodingError> decode(
            const QByteArray& bytes);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

    using InvariantViolation = PresentationInvariantViolation;

    // Slide indexes from `lowerBound` up to but excluding `upperBound`.
    struct IndexRange
    {
        qint64 lowerBound = 0;
        qint64 upperBound = 0;
        [[nodiscard]] bool isEmpty() const { return lowerBound >= upperBound; }
        friend bool operator==(const IndexRange&, const IndexRange&) = default;
    };
    // Slide numbers from `first` to `last`, both included.
    struct NumberRange
    {
        qint64 first = 0;
        qint64 last = 0;
        friend bool operator==(const NumberRange&, const NumberRange&) = default;
    };

    // Queries. Document order is the nodes' slides with each group's slides in place of
    // the group; a slide's index is its place in it from 0, its number from 1. Where an
    // identifier is held twice the first in that order wins. Nothing is cached: every
    // call walks the nodes, and slides and groups come back as copies.
    [[nodiscard]] QList<Slide> slides() const;
    [[nodiscard]] QList<SlideGroup> groups() const;
    [[nodiscard]] qint64 slideCount() const;
    [[nodiscard]] std::optional<Slide> slide(const ModelID<Slide>& slideID) const;
    [[nodiscard]] std::optional<SlideGroup> group(const ModelID<SlideGroup>& groupID) const;
    // The group that holds the slide; absent for a top-level slide.
    [[nodiscard]] std::optional<SlideGroup> groupContaining(const ModelID<Slide>& slideID) const;
    // The first group marked as the anchor, even when several are.
    [[nodiscard]] std::optional<SlideGroup> anchorGroup() const;
    [[nodiscard]] std::optional<qint64> slideIndex(const ModelID<Slide>& slideID) const;
    [[nodiscard]] std::optional<qint64> slideNumber(const ModelID<Slide>& slideID) const;
    // The group whose slides cover the index; absent for a top-level slide's index.
    [[nodiscard]] std::optional<SlideGroup> groupAtSlideIndex(qint64 index) const;
    // Empty when there is no such group.
    [[nodiscard]] QList<Slide> slides(const ModelID<SlideGroup>& groupID) const;
    // An empty group gives the empty range at its place.
    [[nodiscard]] std::optional<IndexRange> slideIndexes(const ModelID<SlideGroup>& groupID) const;
    // Absent for an empty group too.
    [[nodiscard]] std::optional<NumberRange> slideNumbers(const ModelID<SlideGroup>& groupID) const;
    // "7" for a group of one slide, "3–5" for more.
    [[nodiscard]] std::optional<QString> slideNumberLabel(const ModelID<SlideGroup>& groupID) const;

    // Presenting order passes over skipped slides, across group boundaries, and never
    // wraps around. The starting slide's own skip flag does not matter.
    [[nodiscard]] std::optional<Slide> firstSlideToPresent() const;
    [[nodiscard]] std::optional<Slide> nextSlideToPresent(const ModelID<Slide>& after) const;
    [[nodiscard]] std::optional<Slide> previousSlideToPresent(const ModelID<Slide>& before) const;

    // Every broken rule, in a fixed order; reports and repairs nothing else.
    [[nodiscard]] QList<InvariantViolation> invariantViolations() const;
    [[nodiscard]] bool isValid() const { return invariantViolations().isEmpty(); }

    // Tree edits. Each one completes or fails with the document exactly as it was; none
    // checks the invariants or renews identifiers.

    // Runs the change on a copy of the first slide with the identifier, top level or
    // grouped, and stores the copy back only when the change succeeds. Without such a
    // slide the change is not called: `slideNotFound`. The change must not edit this
    // presentation itself.
    template<detail::PresentationEditChange<Slide> Change>
    [[nodiscard]] std::expected<void, PresentationEditError> updateSlide(
            const ModelID<Slide>& slideID,
            Change&& change);
    // The same for a top-level group: `groupNotFound`.
    template<detail::PresentationEditChange<SlideGroup> Change>
    [[nodiscard]] std::expected<void, PresentationEditError> updateGroup(
            const ModelID<SlideGroup>& groupID,
            Change&& change);
    // Puts the slide in the place of the first slide with the identifier.
    [[nodiscard]] std::expected<void, PresentationEditError> replaceSlide(
            const ModelID<Slide>& slideID,
            Slide slide);

    // The index of the top-level node that is the slide or the group holding it.
    [[nodiscard]] std::optional<qint64> nodeIndexContaining(const ModelID<Slide>& slideID) const;
    // The index of the top-level node with that identity; a grouped slide has none.
    [[nodiscard]] std::optional<qint64> nodeIndex(const SlideNode::ID& nodeID) const;
    // Inserts the nodes in order, the first landing at the position. Every check comes
    // before any change: `positionOutOfRange`; into a group `groupInsideGroup` (even when
    // the group is missing), then `groupNotFound`, then `positionOutOfRange`.
    [[nodiscard]] std::expected<void, PresentationEditError> insert(
            const QList<SlideNode>& newNodes,
            const SlidePosition& position);
    // Drops every top-level group without slides.
    void removeEmptyGroups();
    // Directly after the top-level node holding the selected slide (so after its whole
    // group), else at the end.
    [[nodiscard]] SlidePosition positionForNewSlides(const std::optional<ModelID<Slide>>& selected) const;

    // Media and fonts the document names, computed afresh on each call. Media items are
    // told apart by content hash alone; the first reference met with a hash stands for
    // it.
    struct MediaItemUses
    {
        MediaRef media;
        QList<MediaUse> uses;
        friend bool operator==(const MediaItemUses&, const MediaItemUses&) = default;
    };
    // Every item the referenced themes' backgrounds and the slides (skipped ones too)
    // refer to, once each: themes first, then slide by slide.
    [[nodiscard]] QList<MediaRef> mediaReferences() const;
    // Every family the referenced themes, slide overrides and text layers name, sorted.
    [[nodiscard]] QStringList fontFamilies() const;
    // Every item some slide shows, in the order first met, with its uses in order.
    [[nodiscard]] QList<MediaItemUses> mediaUses() const;
    [[nodiscard]] QList<MediaUse> mediaUses(const QString& contentHash) const;
    // Empty when no slide has the identifier.
    [[nodiscard]] QList<MediaRef> mediaOnSlide(const ModelID<Slide>& slideID) const;

private:
    // Where a slide sits: its node, and its place in that node's group (-1 for a
    // top-level slide).
    struct SlideLocation
    {
        qsizetype node = -1;
        qsizetype inGroup = -1;
    };
    [[nodiscard]] std::optional<SlideLocation> locateSlide(const ModelID<Slide>& slideID) const;
    [[nodiscard]] const Slide& slideAt(const SlideLocation& location) const;
    // False when the location no longer holds a slide.
    [[nodiscard]] bool storeSlide(const SlideLocation& location, Slide slide);
    [[nodiscard]] std::optional<qsizetype> topLevelGroupIndex(const ModelID<SlideGroup>& groupID) const;
};

[[nodiscard]] size_t qHash(const Presentation& presentation, size_t seed = 0);

template<detail::PresentationEditChange<Slide> Change>
std::expected<void, PresentationEditError> Presentation::updateSlide(
        const ModelID<Slide>& slideID,
        Change&& change)
{
    const std::optional<SlideLocation> location = locateSlide(slideID);
    if (!location) {
        return std::unexpected(PresentationEditError::slideNotFound(slideID));
    }
    // The copy keeps a failing change from leaving its half-done edit behind, and lets
    // the change read the presentation unchanged while it runs.
    Slide changed = slideAt(*location);
    if (auto result = detail::runEditChange(change, changed); !result) {
        return result;
    }
    if (!storeSlide(*location, std::move(changed))) {
        return std::unexpected(PresentationEditError::slideNotFound(slideID));
    }
    return {};
}

template<detail::PresentationEditChange<SlideGroup> Change>
std::expected<void, PresentationEditError> Presentation::updateGroup(
        const ModelID<SlideGroup>& groupID,
        Change&& change)
{
    const std::optional<qsizetype> index = topLevelGroupIndex(groupID);
    if (!index) {
        return std::unexpected(PresentationEditError::groupNotFound(groupID));
    }
    SlideGroup changed = std::get<SlideGroup>(nodes.at(*index).value);
    if (auto result = detail::runEditChange(change, changed); !result) {
        return result;
    }
    if (*index >= nodes.size() || !std::holds_alternative<SlideGroup>(nodes.at(*index).value)) {
        return std::unexpected(PresentationEditError::groupNotFound(groupID));
    }
    nodes[*index].value = std::move(changed);
    return {};
}

} // namespace qm
