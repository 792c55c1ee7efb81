#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QList>

#include <variant>

namespace qm {

struct Layer;
struct Slide;
struct SlideGroup;
struct Theme;

// One broken rule of a presentation, as the invariant check reports it. It carries no
// text: whoever shows a violation words it. Known in the document as
// `Presentation::InvariantViolation`.
struct PresentationInvariantViolation
{
    // The schema version is outside 1 to 3.
    struct UnsupportedSchemaVersion
    {
        qint64 version = 0;
        friend bool operator==(const UnsupportedSchemaVersion&, const UnsupportedSchemaVersion&) = default;
    };
    // A further slide repeats the identifier of an earlier one.
    struct DuplicateSlideID
    {
        ModelID<Slide> slide;
        friend bool operator==(const DuplicateSlideID&, const DuplicateSlideID&) = default;
    };
    struct DuplicateGroupID
    {
        ModelID<SlideGroup> group;
        friend bool operator==(const DuplicateGroupID&, const DuplicateGroupID&) = default;
    };
    // A further layer of one slide repeats the identifier of an earlier layer of it.
    struct DuplicateLayerID
    {
        ModelID<Layer> layer;
        ModelID<Slide> slide;
        friend bool operator==(const DuplicateLayerID&, const DuplicateLayerID&) = default;
    };
    struct EmptyGroup
    {
        ModelID<SlideGroup> group;
        friend bool operator==(const EmptyGroup&, const EmptyGroup&) = default;
    };
    // Every group marked as the anchor, in node order.
    struct MultipleAnchorGroups
    {
        QList<ModelID<SlideGroup>> groups;
        friend bool operator==(const MultipleAnchorGroups&, const MultipleAnchorGroups&) = default;
    };
    struct AnchorIsNotScripture
    {
        ModelID<SlideGroup> group;
        friend bool operator==(const AnchorIsNotScripture&, const AnchorIsNotScripture&) = default;
    };
    // A further embedded theme repeats the identifier of an earlier one.
    struct DuplicateThemeID
    {
        ModelID<Theme> theme;
        friend bool operator==(const DuplicateThemeID&, const DuplicateThemeID&) = default;
    };
    // The embedded theme reports validation issues.
    struct InvalidTheme
    {
        ModelID<Theme> theme;
        friend bool operator==(const InvalidTheme&, const InvalidTheme&) = default;
    };

    // The order of the cases is their hashing position.
    std::variant<
            UnsupportedSchemaVersion,
            DuplicateSlideID,
            DuplicateGroupID,
            DuplicateLayerID,
            EmptyGroup,
            MultipleAnchorGroups,
            AnchorIsNotScripture,
            DuplicateThemeID,
            InvalidTheme>
            value;

    [[nodiscard]] static PresentationInvariantViolation unsupportedSchemaVersion(qint64 version)
    {
        return {UnsupportedSchemaVersion{version}};
    }
    [[nodiscard]] static PresentationInvariantViolation duplicateSlideID(const ModelID<Slide>& slide)
    {
        return {DuplicateSlideID{slide}};
    }
    [[nodiscard]] static PresentationInvariantViolation duplicateGroupID(const ModelID<SlideGroup>& group)
    {
        return {DuplicateGroupID{group}};
    }
    [[nodiscard]] static PresentationInvariantViolation duplicateLayerID(
            const ModelID<Layer>& layer,
            const ModelID<Slide>& slide)
    {
        return {DuplicateLayerID{layer, slide}};
    }
    [[nodiscard]] static PresentationInvariantViolation emptyGroup(const ModelID<SlideGroup>& group)
    {
        return {EmptyGroup{group}};
    }
    [[nodiscard]] static PresentationInvariantViolation multipleAnchorGroups(
            QList<ModelID<SlideGroup>> groups)
    {
        return {MultipleAnchorGroups{std::move(groups)}};
    }
    [[nodiscard]] static PresentationInvariantViolation anchorIsNotScripture(const ModelID<SlideGroup>& group)
    {
        return {AnchorIsNotScripture{group}};
    }
    [[nodiscard]] static PresentationInvariantViolation duplicateThemeID(const ModelID<Theme>& theme)
    {
        return {DuplicateThemeID{theme}};
    }
    [[nodiscard]] static PresentationInvariantViolation invalidTheme(const ModelID<Theme>& theme)
    {
        return {InvalidTheme{theme}};
    }

    friend bool operator==(const PresentationInvariantViolation&, const PresentationInvariantViolation&) =
            default;
};

// The case's position, then the payload in order; a list as its count and then each
// identifier.
[[nodiscard]] size_t qHash(const PresentationInvariantViolation& violation, size_t seed = 0);

} // namespace qm
