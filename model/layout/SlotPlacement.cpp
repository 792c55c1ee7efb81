/*
 * Converts one slot of a layout to and from its JSON object, and to a readable line and a hash.
 * The slot travels as its layout key, and the nested text and media objects are handled by their
 * own types. Reading stops at the first error and returns it. Whether the text or media part suits
 * the slot is not checked here.
 */
#include "model/layout/SlotPlacement.h"

#include "model/content/OptionalHash.h"
#include "model/core/NumberText.h"
#include "model/layout/ContentSlotLayout.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// A number that always shows a fractional part on whole values: 1.0, 1.2.
QString decimalText(double value)
{
    // The size limit keeps very large whole numbers out of fixed notation. So 2 gives "2.0", while
    // 1.25 and values from 1e16 up take the shortest form.
    if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 1e16) {
        return QString::number(value, 'f', 1);
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString SlotPlacement::description() const
{
    QStringList parts;
    parts.append(u"  "_s + ContentSlotLayout::layoutKey(slot));
    parts.append(frame.description());
    if (text) {
        QString textPart = compactNumberText(text->fontSize) + u"pt "_s + rawText(text->alignment) + u" ×"_s
                           + decimalText(text->lineHeight);
        // Tests for presence, not value, so a letter spacing of zero is shown as well.
        if (text->letterSpacing) {
            textPart += u" +"_s + compactNumberText(*text->letterSpacing);
        }
        parts.append(textPart);
    }
    if (media) {
        parts.append(u"media r"_s + compactNumberText(media->cornerRadius));
    }
    if (!isRequired) {
        parts.append(u"optional"_s);
    }
    return parts.join(u"  "_s);
}

Decoded<SlotPlacement> SlotPlacement::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto key = object->read<QString>(u"slot");
    if (!key) {
        return std::unexpected(std::move(key.error()));
    }
    // An unknown key is reported against the "slot" member, so the error points at the value to
    // correct, and nothing after it is read.
    const auto slot = ContentSlotLayout::fromLayoutKey(*key);
    if (!slot) {
        return std::unexpected(
                object->member(u"slot").dataCorrupted(u"\""_s + *key + u"\" is not a content slot"_s));
    }
    auto frame = object->read<SlideRect>(u"frame");
    if (!frame) {
        return std::unexpected(std::move(frame.error()));
    }
    auto required = object->readOptional<bool>(u"required");
    if (!required) {
        return std::unexpected(std::move(required.error()));
    }
    auto text = object->readOptional<TextPlacement>(u"text");
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    auto media = object->readOptional<MediaPlacement>(u"media");
    if (!media) {
        return std::unexpected(std::move(media.error()));
    }
    // `required` has two levels: the outer one failed above if the value was malformed, the inner
    // one is empty when it was absent. The values are positional and must follow the field order
    // of the struct.
    return SlotPlacement{*slot, *frame, required->value_or(true), *text, *media};
}

QJsonValue SlotPlacement::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // "required" is written even when true, although reading would assume it. Text and media go
    // through the optional writer because either may be absent.
    object.write(u"slot", ContentSlotLayout::layoutKey(slot))
            .write(u"frame", frame)
            .write(u"required", isRequired)
            .writeOptional(u"text", text)
            .writeOptional(u"media", media);
    return object.take();
}

size_t qHash(const SlotPlacement& placement, size_t seed)
{
    // The seed is threaded through the three steps, so the result depends on all five fields that
    // equality compares.
    seed = qHashMulti(seed, placement.slot, placement.frame, placement.isRequired);
    seed = detail::qHashOptional(placement.text, seed);
    return detail::qHashOptional(placement.media, seed);
}

} // namespace qm
