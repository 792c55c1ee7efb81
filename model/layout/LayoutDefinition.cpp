/*
 * Checks, searches, describes, hashes and converts layout definitions. Decoding establishes only
 * that the JSON has the right form; whether a layout makes sense is decided by validationIssues,
 * which a caller has to run separately. It gathers its findings in a fixed order: the layout as a
 * whole, each slot by itself, frames against the canvas and safe area, frames against each other,
 * and finally the need for a required slot. Each finding is a variant that can be hashed and
 * turned into text.
 */
#include "model/layout/LayoutDefinition.h"

#include "model/content/OptionalHash.h"
#include "model/layout/ContentSlotLayout.h"
#include "model/presentation/ListHash.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using Issue = LayoutDefinition::ValidationIssue;

// The comparisons are written so that a NaN fails them; a file cannot hold one, but
// a definition built in code can.
bool isInside(const SlideRect& frame, const SlideRect& area)
{
    // Edges may coincide, so a frame that fills the area exactly counts as inside.
    return frame.x >= area.x && frame.y >= area.y && frame.x + frame.width <= area.x + area.width
           && frame.y + frame.height <= area.y + area.height;
}

bool overlap(const SlideRect& a, const SlideRect& b)
{
    // Strict comparisons let frames touch: if one ends at x = 50 and the other begins at x = 50,
    // they share an edge but do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

QString quoted(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}

} // namespace

// Does not stop at the first problem, so one call reports everything found. An empty list means
// the definition is valid.
QList<Issue> LayoutDefinition::validationIssues() const
{
    QList<Issue> issues;
    if (name.trimmed().isEmpty()) {
        issues.append({Issue::EmptyName{}});
    }
    // The identifier has to be listed for this very kind; one that belongs to another kind is
    // reported too.
    if (!LayoutID::builtIn(kind).contains(id)) {
        issues.append({Issue::IDNotForKind{id, kind}});
    }

    if (slots.isEmpty()) {
        issues.append({Issue::NoSlots{}});
    }
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const SlotPlacement& placement = slots.at(i);
        const QString key = ContentSlotLayout::layoutKey(placement.slot);
        // Looks only at earlier placements and stops at the first match, so each repetition is
        // reported once: a slot placed three times gives two issues.
        for (qsizetype j = 0; j < i; ++j) {
            if (slots.at(j).slot == placement.slot) {
                issues.append({Issue::DuplicateSlot{key}});
                break;
            }
        }
        if (!ContentSlotLayout::kinds(placement.slot).contains(kind)) {
            issues.append({Issue::SlotNotForKind{key, kind}});
        }
        // A text slot needs text settings and no media settings, and a media slot the reverse.
        // Having both or neither is a mismatch for either sort.
        const bool mismatched = ContentSlotLayout::isText(placement.slot)
                                        ? (!placement.text || placement.media)
                                        : (!placement.media || placement.text);
        if (mismatched) {
            issues.append({Issue::PlacementMismatch{key}});
        }
        if (!placement.frame.isPositive()) {
            issues.append({Issue::FrameNotPositive{key}});
        }
        // These checks depend on which settings are present, not on the slot's type, so misplaced
        // settings are still checked for range.
        if (placement.text) {
            // Written as a negated comparison so that NaN is reported; "fontSize <= 0" would be
            // false for it and let it pass.
            if (!(placement.text->fontSize > 0)) {
                issues.append({Issue::ValueOutOfRange{key, u"fontSize"_s}});
            }
            if (!(placement.text->lineHeight > 0)) {
                issues.append({Issue::ValueOutOfRange{key, u"lineHeight"_s}});
            }
        }
        // Zero is allowed here, unlike for the font size and line height, since it simply means
        // square corners.
        if (placement.media && !(placement.media->cornerRadius >= 0)) {
            issues.append({Issue::ValueOutOfRange{key, u"cornerRadius"_s}});
        }
    }

    // A second pass keeps the issues about position after those of all single slots.
    for (const SlotPlacement& placement : slots) {
        // Already reported as FrameNotPositive in the first pass, so its position is not judged as
        // well.
        if (!placement.frame.isPositive()) {
            continue;
        }
        const QString key = ContentSlotLayout::layoutKey(placement.slot);
        // At most one of the two issues arises per slot, the canvas taking precedence. The safe
        // area binds only required text slots; media and optional text may reach beyond it as long
        // as they stay on the canvas.
        if (!isInside(placement.frame, canvas())) {
            issues.append({Issue::OutsideCanvas{key}});
        } else if (
                placement.isRequired && ContentSlotLayout::isText(placement.slot)
                && !isInside(placement.frame, safeArea())) {
            issues.append({Issue::OutsideSafeArea{key}});
        }
    }

    for (qsizetype i = 0; i < slots.size(); ++i) {
        // Starting after i visits each pair once and never compares a slot with itself. The issue
        // names the slot listed earlier first.
        for (qsizetype j = i + 1; j < slots.size(); ++j) {
            if (overlap(slots.at(i).frame, slots.at(j).frame)) {
                issues.append({Issue::Overlapping{
                        ContentSlotLayout::layoutKey(slots.at(i).slot),
                        ContentSlotLayout::layoutKey(slots.at(j).slot)}});
            }
        }
    }

    // any_of is false for an empty list, so a layout without slots gets both NoSlots and
    // NoRequiredSlot.
    const bool anyRequired =
            std::any_of(slots.cbegin(), slots.cend(), [](const SlotPlacement& p) { return p.isRequired; });
    if (!anyRequired) {
        issues.append({Issue::NoRequiredSlot{}});
    }
    return issues;
}

QString LayoutDefinition::menuTitle() const
{
    // With group "Body" and name "Top" the title is "Body · Top"; without a group it is the name
    // alone.
    if (group) {
        return *group + u" · "_s + name;
    }
    return name;
}

std::optional<SlotPlacement> LayoutDefinition::placement(const ContentSlot& slot) const
{
    // The first match wins. A definition that passed validation holds each slot once, so the order
    // matters only for one that did not.
    for (const SlotPlacement& placement : slots) {
        if (placement.slot == slot) {
            return placement;
        }
    }
    return std::nullopt;
}

QString LayoutDefinition::description() const
{
    // One header line for the layout, then one line per placement in list order, with no line
    // break at the end.
    QStringList lines;
    lines.append(id.rawValue + u"  "_s + menuTitle() + u"  ["_s + rawText(kind) + u"]"_s);
    for (const SlotPlacement& placement : slots) {
        lines.append(placement.description());
    }
    return lines.join(QLatin1Char('\n'));
}

// Stops at the first key that fails. The values are not judged here: an empty name or a font size
// of zero decodes and is left to validationIssues.
Decoded<LayoutDefinition> LayoutDefinition::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto layoutID = object->read<LayoutID>(u"id");
    if (!layoutID) {
        return std::unexpected(std::move(layoutID.error()));
    }
    auto slideKind = object->read<SlideKind>(u"kind");
    if (!slideKind) {
        return std::unexpected(std::move(slideKind.error()));
    }
    auto menuName = object->read<QString>(u"name");
    if (!menuName) {
        return std::unexpected(std::move(menuName.error()));
    }
    // A missing group is no error: the outer result then holds an empty optional, and only a
    // failed decode returns early.
    auto menuGroup = object->readOptional<QString>(u"group");
    if (!menuGroup) {
        return std::unexpected(std::move(menuGroup.error()));
    }
    auto placements = object->read<QList<SlotPlacement>>(u"slots");
    if (!placements) {
        return std::unexpected(std::move(placements.error()));
    }
    // The values follow the declaration order of the members: id, kind, name, group, slots.
    return LayoutDefinition{*layoutID, *slideKind, *menuName, *menuGroup, *placements};
}

QJsonValue LayoutDefinition::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"id", id)
            .write(u"kind", kind)
            .write(u"name", name)
            .writeOptional(u"group", group)
            .write(u"slots", slots);
    return object.take();
}

size_t qHash(const Issue& issue, size_t seed)
{
    // Several alternatives carry nothing but a key, so the index is mixed in first to tell, say, a
    // DuplicateSlot from a FrameNotPositive on the same slot. Reordering the variant's
    // alternatives changes the hashes.
    seed = qHashMulti(seed, issue.value.index());
    struct Visitor
    {
        size_t seed;
        size_t operator()(const Issue::EmptyName&) const { return seed; }
        size_t operator()(const Issue::IDNotForKind& i) const { return qHashMulti(seed, i.id, i.kind); }
        size_t operator()(const Issue::NoSlots&) const { return seed; }
        size_t operator()(const Issue::DuplicateSlot& i) const { return qHashMulti(seed, i.key); }
        size_t operator()(const Issue::SlotNotForKind& i) const { return qHashMulti(seed, i.key, i.kind); }
        size_t operator()(const Issue::PlacementMismatch& i) const { return qHashMulti(seed, i.key); }
        size_t operator()(const Issue::FrameNotPositive& i) const { return qHashMulti(seed, i.key); }
        size_t operator()(const Issue::ValueOutOfRange& i) const { return qHashMulti(seed, i.key, i.field); }
        size_t operator()(const Issue::OutsideCanvas& i) const { return qHashMulti(seed, i.key); }
        size_t operator()(const Issue::OutsideSafeArea& i) const { return qHashMulti(seed, i.key); }
        // The pair is hashed in order, so swapping first and second generally gives another hash.
        size_t operator()(const Issue::Overlapping& i) const { return qHashMulti(seed, i.first, i.second); }
        size_t operator()(const Issue::NoRequiredSlot&) const { return seed; }
    };
    return std::visit(Visitor{seed}, issue.value);
}

size_t qHash(const LayoutDefinition& definition, size_t seed)
{
    seed = qHashMulti(seed, definition.id, definition.kind, definition.name);
    seed = detail::qHashOptional(definition.group, seed);
    // Feeding the running seed into the list's hash ties the slots to the fields before them.
    return detail::qHashList(definition.slots, seed);
}

QString describe(const Issue& issue)
{
    // Each alternative has its own overload, and std::visit does not compile if one is lacking, so
    // a new issue type cannot be left without a text.
    struct Visitor
    {
        QString operator()(const Issue::EmptyName&) const { return u"emptyName"_s; }
        QString operator()(const Issue::IDNotForKind& i) const
        {
            // Identifiers and keys are put in quotes while the kind's raw text stands bare, which
            // gives the form idNotForKind("text.body.top", kind: song).
            return u"idNotForKind("_s + quoted(i.id.rawValue) + u", kind: "_s + rawText(i.kind) + u")"_s;
        }
        QString operator()(const Issue::NoSlots&) const { return u"noSlots"_s; }
        QString operator()(const Issue::DuplicateSlot& i) const
        {
            return u"duplicateSlot("_s + quoted(i.key) + u")"_s;
        }
        QString operator()(const Issue::SlotNotForKind& i) const
        {
            return u"slotNotForKind("_s + quoted(i.key) + u", kind: "_s + rawText(i.kind) + u")"_s;
        }
        QString operator()(const Issue::PlacementMismatch& i) const
        {
            return u"placementMismatch("_s + quoted(i.key) + u")"_s;
        }
        QString operator()(const Issue::FrameNotPositive& i) const
        {
            return u"frameNotPositive("_s + quoted(i.key) + u")"_s;
        }
        QString operator()(const Issue::ValueOutOfRange& i) const
        {
            return u"valueOutOfRange("_s + quoted(i.key) + u", field: "_s + quoted(i.field) + u")"_s;
        }
        QString operator()(const Issue::OutsideCanvas& i) const
        {
            return u"outsideCanvas("_s + quoted(i.key) + u")"_s;
        }
        QString operator()(const Issue::OutsideSafeArea& i) const
        {
            return u"outsideSafeArea("_s + quoted(i.key) + u")"_s;
        }
        QString operator()(const Issue::Overlapping& i) const
        {
            return u"overlapping("_s + quoted(i.first) + u", "_s + quoted(i.second) + u")"_s;
        }
        QString operator()(const Issue::NoRequiredSlot&) const { return u"noRequiredSlot"_s; }
    };
    return std::visit(Visitor{}, issue.value);
}

} // namespace qm
