/*
 * Describes a refused edit as exactly one of 23 cases, each a small struct with the values that go
 * with it. The static functions build an error from those values, the variant stores it, and as()
 * gives typed access to the payload of the held case. Comparison covers the case and its fields,
 * and the hash declared at the end follows the same parts, so errors can serve as keys. A new case
 * needs its struct, its place in the variant and a hashPayload overload.
 */
#pragma once

#include "model/content/ContentSlot.h"
#include "model/content/MediaRef.h"
#include "model/core/LayoutID.h"
#include "model/core/ModelID.h"
#include "model/core/SlideKind.h"
#include "model/presentation/PresentationInvariantViolation.h"
#include "model/presentation/SlidePosition.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <variant>

namespace qm {

// Declared but not defined here: they only serve as arguments of ModelID, which makes the
// identifiers of a layer and of a slide distinct types.
struct Layer;
struct Slide;
struct SlideGroup;
struct SlideGuide;

// Why an edit of a presentation was refused: the tree edits, the edit commands, the
// live reducer and the document editor all fail with it. It carries no text; whoever
// shows an edit error words it. A refused edit leaves the document as it was.
struct PresentationEditError
{
    // Has the same payload as NotAMediaSlide and NoVideo; the case alone tells which of the three
    // applies.
    struct SlideNotFound
    {
        ModelID<Slide> slide;
        friend bool operator==(const SlideNotFound&, const SlideNotFound&) = default;
    };
    // No top-level group has the identifier.
    struct GroupNotFound
    {
        ModelID<SlideGroup> group;
        friend bool operator==(const GroupNotFound&, const GroupNotFound&) = default;
    };
    // The position exactly as it was passed.
    struct PositionOutOfRange
    {
        SlidePosition position;
        friend bool operator==(const PositionOutOfRange&, const PositionOutOfRange&) = default;
    };
    struct GroupInsideGroup
    {
        ModelID<SlideGroup> group;
        friend bool operator==(const GroupInsideGroup&, const GroupInsideGroup&) = default;
    };
    // An identifier the edit would add is already present.
    struct DuplicateID
    {
        friend bool operator==(const DuplicateID&, const DuplicateID&) = default;
    };
    // Holds no fields, so two errors of this case are always equal.
    struct NothingToChange
    {
        friend bool operator==(const NothingToChange&, const NothingToChange&) = default;
    };
    struct EmptyName
    {
        friend bool operator==(const EmptyName&, const EmptyName&) = default;
    };
    // Wraps whole violations, so one error can report several broken rules at once. Two such
    // errors are equal only when their lists match in length and order.
    struct BreaksInvariants
    {
        QList<PresentationInvariantViolation> violations;
        friend bool operator==(const BreaksInvariants&, const BreaksInvariants&) = default;
    };
    // The slide is kept as well because layer identifiers are checked for repeats within one
    // slide, so the layer alone may not point to a single place.
    struct LayerNotFound
    {
        ModelID<Layer> layer;
        ModelID<Slide> slide;
        friend bool operator==(const LayerNotFound&, const LayerNotFound&) = default;
    };
    struct NotATextLayer
    {
        ModelID<Layer> layer;
        friend bool operator==(const NotATextLayer&, const NotATextLayer&) = default;
    };
    struct LayoutNotForKind
    {
        LayoutID layout;
        // The default only gives the field a defined value; layoutNotForKind always sets it.
        SlideKind kind = SlideKind::Text;
        friend bool operator==(const LayoutNotForKind&, const LayoutNotForKind&) = default;
    };
    struct UnknownLayout
    {
        LayoutID layout;
        friend bool operator==(const UnknownLayout&, const UnknownLayout&) = default;
    };
    struct TextNotEditable
    {
        ContentSlot slot;
        friend bool operator==(const TextNotEditable&, const TextNotEditable&) = default;
    };
    struct LayerIndexOutOfRange
    {
        // Signed, so a negative index can be reported as it was passed.
        qint64 index = 0;
        friend bool operator==(const LayerIndexOutOfRange&, const LayerIndexOutOfRange&) = default;
    };
    struct GuideNotFound
    {
        ModelID<SlideGuide> guide;
        ModelID<Slide> slide;
        friend bool operator==(const GuideNotFound&, const GuideNotFound&) = default;
    };
    // Carries neither the guide nor the position, so a caller who needs them must keep them.
    struct InvalidGuidePosition
    {
        friend bool operator==(const InvalidGuidePosition&, const InvalidGuidePosition&) = default;
    };
    // One of four cases with a lone layer identifier, beside NotATextLayer, NotAShapeLayer and
    // NotAVideoLayer. The kind the layer really has is not recorded.
    struct NotAnImageLayer
    {
        ModelID<Layer> layer;
        friend bool operator==(const NotAnImageLayer&, const NotAnImageLayer&) = default;
    };
    struct NotAShapeLayer
    {
        ModelID<Layer> layer;
        friend bool operator==(const NotAShapeLayer&, const NotAShapeLayer&) = default;
    };
    struct NotAVideoLayer
    {
        ModelID<Layer> layer;
        friend bool operator==(const NotAVideoLayer&, const NotAVideoLayer&) = default;
    };
    struct NotAMediaSlide
    {
        ModelID<Slide> slide;
        friend bool operator==(const NotAMediaSlide&, const NotAMediaSlide&) = default;
    };
    struct NoVideo
    {
        ModelID<Slide> slide;
        friend bool operator==(const NoVideo&, const NoVideo&) = default;
    };
    // `field` names the offending field, dotted where nested: "transition.duration".
    struct ValueOutOfRange
    {
        QString field;
        friend bool operator==(const ValueOutOfRange&, const ValueOutOfRange&) = default;
    };
    // Records only the expected type; the type that was found is not part of the error.
    struct MediaTypeMismatch
    {
        MediaRef::MediaType expected = MediaRef::MediaType::Image;
        friend bool operator==(const MediaTypeMismatch&, const MediaTypeMismatch&) = default;
    };

    // The order of the cases is their hashing position.
    std::variant<
            SlideNotFound,
            GroupNotFound,
            PositionOutOfRange,
            GroupInsideGroup,
            DuplicateID,
            NothingToChange,
            EmptyName,
            BreaksInvariants,
            LayerNotFound,
            NotATextLayer,
            LayoutNotForKind,
            UnknownLayout,
            TextNotEditable,
            LayerIndexOutOfRange,
            GuideNotFound,
            InvalidGuidePosition,
            NotAnImageLayer,
            NotAShapeLayer,
            NotAVideoLayer,
            NotAMediaSlide,
            NoVideo,
            ValueOutOfRange,
            MediaTypeMismatch>
            value;

    // The inner braces build the case and the outer ones initialise `value` from it. This relies
    // on the struct being an aggregate with `value` as its first member, as do the functions
    // below.
    [[nodiscard]] static PresentationEditError slideNotFound(const ModelID<Slide>& slide)
    {
        return {SlideNotFound{slide}};
    }
    [[nodiscard]] static PresentationEditError groupNotFound(const ModelID<SlideGroup>& group)
    {
        return {GroupNotFound{group}};
    }
    [[nodiscard]] static PresentationEditError positionOutOfRange(const SlidePosition& position)
    {
        return {PositionOutOfRange{position}};
    }
    [[nodiscard]] static PresentationEditError groupInsideGroup(const ModelID<SlideGroup>& group)
    {
        return {GroupInsideGroup{group}};
    }
    [[nodiscard]] static PresentationEditError duplicateID() { return {DuplicateID{}}; }
    [[nodiscard]] static PresentationEditError nothingToChange() { return {NothingToChange{}}; }
    [[nodiscard]] static PresentationEditError emptyName() { return {EmptyName{}}; }
    // Takes the list by value and moves it into the error, so a caller who passes a temporary pays
    // for no copy. An empty list is accepted and gives an error without violations.
    [[nodiscard]] static PresentationEditError breaksInvariants(
            QList<PresentationInvariantViolation> violations)
    {
        return {BreaksInvariants{std::move(violations)}};
    }
    [[nodiscard]] static PresentationEditError layerNotFound(
            const ModelID<Layer>& layer,
            const ModelID<Slide>& slide)
    {
        return {LayerNotFound{layer, slide}};
    }
    [[nodiscard]] static PresentationEditError notATextLayer(const ModelID<Layer>& layer)
    {
        return {NotATextLayer{layer}};
    }
    [[nodiscard]] static PresentationEditError layoutNotForKind(const LayoutID& layout, SlideKind kind)
    {
        return {LayoutNotForKind{layout, kind}};
    }
    [[nodiscard]] static PresentationEditError unknownLayout(const LayoutID& layout)
    {
        return {UnknownLayout{layout}};
    }
    [[nodiscard]] static PresentationEditError textNotEditable(const ContentSlot& slot)
    {
        return {TextNotEditable{slot}};
    }
    [[nodiscard]] static PresentationEditError layerIndexOutOfRange(qint64 index)
    {
        return {LayerIndexOutOfRange{index}};
    }
    [[nodiscard]] static PresentationEditError guideNotFound(
            const ModelID<SlideGuide>& guide,
            const ModelID<Slide>& slide)
    {
        return {GuideNotFound{guide, slide}};
    }
    [[nodiscard]] static PresentationEditError invalidGuidePosition() { return {InvalidGuidePosition{}}; }
    [[nodiscard]] static PresentationEditError notAnImageLayer(const ModelID<Layer>& layer)
    {
        return {NotAnImageLayer{layer}};
    }
    [[nodiscard]] static PresentationEditError notAShapeLayer(const ModelID<Layer>& layer)
    {
        return {NotAShapeLayer{layer}};
    }
    [[nodiscard]] static PresentationEditError notAVideoLayer(const ModelID<Layer>& layer)
    {
        return {NotAVideoLayer{layer}};
    }
    [[nodiscard]] static PresentationEditError notAMediaSlide(const ModelID<Slide>& slide)
    {
        return {NotAMediaSlide{slide}};
    }
    [[nodiscard]] static PresentationEditError noVideo(const ModelID<Slide>& slide)
    {
        return {NoVideo{slide}};
    }
    // The name is stored as passed; nothing here checks that it matches a field.
    [[nodiscard]] static PresentationEditError valueOutOfRange(const QString& field)
    {
        return {ValueOutOfRange{field}};
    }
    [[nodiscard]] static PresentationEditError mediaTypeMismatch(MediaRef::MediaType expected)
    {
        return {MediaTypeMismatch{expected}};
    }

    // The payload of one case, or null.
    template<class Case>
    [[nodiscard]] const Case* as() const
    {
        // Null when another case is held. The pointer refers into this error, so it is valid only
        // while the error lives and `value` is not reassigned; do not keep it from a temporary.
        // Asking for a type that is not in the variant does not compile.
        return std::get_if<Case>(&value);
    }

    // The position must match first, then the fields. slideNotFound and noVideo for the same slide
    // differ, since their positions are 0 and 20.
    friend bool operator==(const PresentationEditError&, const PresentationEditError&) = default;
};

// The case's position (0 to 22), then the payload in order.
[[nodiscard]] size_t qHash(const PresentationEditError& error, size_t seed = 0);

} // namespace qm
