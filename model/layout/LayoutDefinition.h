#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ContentSlot.h"
#include "model/core/LayoutID.h"
#include "model/core/SlideKind.h"
#include "model/core/SlideRect.h"
#include "model/layout/SlotPlacement.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// Where a slide's content goes: content slots placed on the 1920 by 1080 design
// canvas. Built and read without checks; `validationIssues()` says what is wrong.
struct LayoutDefinition
{
    // One broken rule. A slot is named by its layout key ("body", "media0").
    struct ValidationIssue
    {
        struct EmptyName
        {
            friend bool operator==(const EmptyName&, const EmptyName&) = default;
        };
        struct IDNotForKind
        {
            LayoutID id;
            SlideKind kind = SlideKind::Text;
            friend bool operator==(const IDNotForKind&, const IDNotForKind&) = default;
        };
        struct NoSlots
        {
            friend bool operator==(const NoSlots&, const NoSlots&) = default;
        };
        struct DuplicateSlot
        {
            QString key;
            friend bool operator==(const DuplicateSlot&, const DuplicateSlot&) = default;
        };
        struct SlotNotForKind
        {
            QString key;
            SlideKind kind = SlideKind::Text;
            friend bool operator==(const SlotNotForKind&, const SlotNotForKind&) = default;
        };
        // A text slot without text placement or with a media one, or the reverse.
        struct PlacementMismatch
        {
            QString key;
            friend bool operator==(const PlacementMismatch&, const PlacementMismatch&) = default;
        };
        struct FrameNotPositive
        {
            QString key;
            friend bool operator==(const FrameNotPositive&, const FrameNotPositive&) = default;
        };
        // `field` is "fontSize", "lineHeight" or "cornerRadius".
        struct ValueOutOfRange
        {
            QString key;
            QString field;
            friend bool operator==(const ValueOutOfRange&, const ValueOutOfRange&) = default;
        };
        struct OutsideCanvas
        {
            QString key;
            friend bool operator==(const OutsideCanvas&, const OutsideCanvas&) = default;
        };
        struct OutsideSafeArea
        {
            QString key;
            friend bool operator==(const OutsideSafeArea&, const OutsideSafeArea&) = default;
        };
        struct Overlapping
        {
            QString first;
            QString second;
            friend bool operator==(const Overlapping&, const Overlapping&) = default;
        };
        struct NoRequiredSlot
        {
            friend bool operator==(const NoRequiredSlot&, const NoRequiredSlot&) = default;
        };

        // Declaration order fixes the hash.
        std::variant<
                EmptyName,
                IDNotForKind,
                NoSlots,
                DuplicateSlot,
                SlotNotForKind,
                PlacementMismatch,
                FrameNotPositive,
                ValueOutOfRange,
                OutsideCanvas,
                OutsideSafeArea,
                Overlapping,
                NoRequiredSlot>
                value;

        friend bool operator==(const ValidationIssue&, const ValidationIssue&) = default;
    };

    LayoutID id; // also the layout file's name without ".json"
    SlideKind kind = SlideKind::Text;
    QString name;
    std::optional<QString> group; // a menu group
    QList<SlotPlacement> slots;   // in the order of the generated layers

    [[nodiscard]] static SlideRect canvas() { return {0, 0, 1920, 1080}; }
    // 96 points left and right, 54 top and bottom: required text stays inside it.
    [[nodiscard]] static SlideRect safeArea() { return {96, 54, 1728, 972}; }

    // Every broken rule, in a fixed order; empty for a valid definition.
    [[nodiscard]] QList<ValidationIssue> validationIssues() const;
    [[nodiscard]] bool isValid() const { return validationIssues().isEmpty(); }
    // "Titles · Centered" with a group, else the name.
    [[nodiscard]] QString menuTitle() const;
    // The first placement of the slot.
    [[nodiscard]] std::optional<SlotPlacement> placement(const ContentSlot& slot) const;
    // "text.title.centered  Title · Centered  [text]", then one line per placement.
    [[nodiscard]] QString description() const;

    friend bool operator==(const LayoutDefinition&, const LayoutDefinition&) = default;

    // The layout file format.
    [[nodiscard]] static Decoded<LayoutDefinition> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const LayoutDefinition::ValidationIssue& issue, size_t seed = 0);
[[nodiscard]] size_t qHash(const LayoutDefinition& definition, size_t seed = 0);

// The issue's name and payload, for logs: duplicateSlot("body"),
// valueOutOfRange("heading", field: "fontSize").
[[nodiscard]] QString describe(const LayoutDefinition::ValidationIssue& issue);

} // namespace qm
