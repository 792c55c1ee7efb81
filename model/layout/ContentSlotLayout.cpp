/*
 * Maps content slots to their keys in layout files and back, and tells which slide kinds and layer
 * names belong to them. Seven slots have fixed keys held in a table, while media slots form an
 * open family whose key ends in a decimal index. The parser for that index checks the range
 * itself, so oversized numbers are refused and never wrap.
 */
#include "model/layout/ContentSlotLayout.h"

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm::ContentSlotLayout {

namespace {

struct FixedSlot
{
    QStringView key;
    ContentSlot slot;
};

// layoutKey does not use this table but takes the slot's caseName, so each key here must equal
// that name for the two directions to agree.
const std::array<FixedSlot, 7>& fixedSlots()
{
    static const std::array<FixedSlot, 7> slots = {{
            {u"heading", ContentSlot::heading()},
            {u"body", ContentSlot::body()},
            {u"footer", ContentSlot::footer()},
            {u"reference", ContentSlot::reference()},
            {u"verseText", ContentSlot::verseText()},
            {u"sectionLabel", ContentSlot::sectionLabel()},
            {u"lyrics", ContentSlot::lyrics()},
    }};
    return slots;
}

constexpr QStringView kMediaPrefix = u"media";

// An optional sign, then one or more ASCII digits, inside the signed 64-bit range.
// Written out because Qt's number parsers also take surrounding white space.
std::optional<qint64> parseDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Accumulated as a negative number, whose range holds the smallest value too.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const int digit = c.unicode() - u'0';
        // Tests whether the next step would fall below the minimum, before it is computed.
        // Division truncates towards zero, which gives the exact limit: with value at
        // -922337203685477580, digit 8 passes and yields the minimum itself, while digit 9 makes
        // the limit -922337203685477579 and is refused.
        if (value < (kMin + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // The minimum has no positive counterpart: 9223372036854775808 is one above the largest value,
    // so negating it would overflow.
    if (value == kMin) {
        return std::nullopt;
    }
    return -value;
}

} // namespace

QString layoutKey(const ContentSlot& slot)
{
    if (const auto index = slot.mediaIndex()) {
        return kMediaPrefix.toString() + QString::number(*index);
    }
    return slot.caseName();
}

std::optional<ContentSlot> fromLayoutKey(QStringView key)
{
    for (const FixedSlot& fixed : fixedSlots()) {
        if (fixed.key == key) {
            return fixed.slot;
        }
    }
    if (!key.startsWith(kMediaPrefix)) {
        return std::nullopt;
    }
    // A bare "media" leaves an empty text, which parseDecimal refuses. A sign is allowed by the
    // parser, so "media+2" gives index 2, whereas "media-1" parses and is then rejected as
    // negative.
    const auto index = parseDecimal(key.mid(kMediaPrefix.size()));
    if (!index || *index < 0) {
        return std::nullopt;
    }
    return ContentSlot::media(*index);
}

QSet<SlideKind> kinds(const ContentSlot& slot)
{
    if (slot.is<ContentSlot::Heading>() || slot.is<ContentSlot::Body>() || slot.is<ContentSlot::Footer>()) {
        return {SlideKind::Text};
    }
    if (slot.is<ContentSlot::Reference>() || slot.is<ContentSlot::VerseText>()) {
        return {SlideKind::Scripture};
    }
    if (slot.is<ContentSlot::SectionLabel>() || slot.is<ContentSlot::Lyrics>()) {
        return {SlideKind::Song};
    }
    // What remains after the seven fixed slots is media, the one case that belongs to two kinds. A
    // new slot type would also land here unless it gets its own branch above.
    return {SlideKind::Text, SlideKind::Media};
}

bool isText(const ContentSlot& slot)
{
    return !slot.is<ContentSlot::Media>();
}

QString layerName(const ContentSlot& slot)
{
    struct Visitor
    {
        QString operator()(const ContentSlot::Heading&) const { return u"Heading"_s; }
        QString operator()(const ContentSlot::Body&) const { return u"Body"_s; }
        QString operator()(const ContentSlot::Footer&) const { return u"Footer"_s; }
        QString operator()(const ContentSlot::Reference&) const { return u"Reference"_s; }
        QString operator()(const ContentSlot::VerseText&) const { return u"Verse"_s; }
        QString operator()(const ContentSlot::SectionLabel&) const { return u"Section label"_s; }
        QString operator()(const ContentSlot::Lyrics&) const { return u"Lyrics"_s; }
        QString operator()(const ContentSlot::Media& media) const
        {
            // Names count from one while indexes count from zero, and the first media layer
            // carries no number: index 0 gives "Media", index 1 gives "Media 2".
            if (media.index == 0) {
                return u"Media"_s;
            }
            // The index comes from files and may be the largest 64-bit integer: its
            // successor is formed unsigned, which cannot overflow for any index.
            const QString number = media.index > 0 ? QString::number(quint64(media.index) + 1)
                                                   : QString::number(media.index + 1);
            return u"Media "_s + number;
        }
    };
    return std::visit(Visitor{}, slot.value);
}

} // namespace qm::ContentSlotLayout
