/*
 * Names, hashes, reads and writes the slot variant. One table of case names, kept in the variant's
 * order, ties these together: a variant index picks the name to write, and the position of a name
 * found in a file picks the case to build. Media is handled apart because it alone carries a
 * value.
 */
#include "model/content/ContentSlot.h"

#include <array>

namespace qm {

namespace {

// In the variant's order.
constexpr std::array<QStringView, 8> kCaseNames =
        {u"heading", u"body", u"footer", u"reference", u"verseText", u"sectionLabel", u"lyrics", u"media"};
constexpr qsizetype kMediaCase = 7;

using Value = decltype(ContentSlot::value);
// These two stop the build when a case is added without a name or when media moves from its index.
// They can't notice two names swapped in the table, so that order must be kept by hand.
static_assert(std::variant_size_v<Value> == kCaseNames.size());
static_assert(std::is_same_v<std::variant_alternative_t<kMediaCase, Value>, ContentSlot::Media>);

template<std::size_t... I>
Value emptyCase(std::size_t index, std::index_sequence<I...>)
{
    Value result;
    ((index == I ? (void)result.template emplace<I>() : void()), ...);
    return result;
}

} // namespace

std::optional<qint64> ContentSlot::mediaIndex() const
{
    if (const auto* media = std::get_if<Media>(&value)) {
        return media->index;
    }
    return std::nullopt;
}

QString ContentSlot::caseName() const
{
    return kCaseNames.at(value.index()).toString();
}

size_t qHash(const ContentSlot& slot, size_t seed)
{
    // The case index goes in first, so a media slot 2 mixes in 7 and then 2, while a footer mixes
    // in 2 alone.
    seed = qHashMulti(seed, slot.value.index());
    if (const auto index = slot.mediaIndex()) {
        seed = qHashMulti(seed, *index);
    }
    return seed;
}

Decoded<ContentSlot> ContentSlot::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // The names are passed in table order because the returned index is used as a variant index.
    auto chosen = object->readCase(
            {kCaseNames[0],
             kCaseNames[1],
             kCaseNames[2],
             kCaseNames[3],
             kCaseNames[4],
             kCaseNames[5],
             kCaseNames[6],
             kCaseNames[7]});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    if (chosen->index == kMediaCase) {
        auto index = chosen->payload.read<qint64>(u"index");
        if (!index) {
            return std::unexpected(std::move(index.error()));
        }
        return ContentSlot::media(*index);
    }
    // The sequence runs from 0 to 6, the cases without a payload; media has returned above.
    return ContentSlot{emptyCase(std::size_t(chosen->index), std::make_index_sequence<kMediaCase>())};
}

QJsonValue ContentSlot::toJson(JsonWriter& out) const
{
    const QStringView name = kCaseNames.at(value.index());
    if (const auto index = mediaIndex()) {
        JsonWriter::Scope scope(out, name);
        JsonObjectWriter payload(out);
        payload.write(u"index", *index);
        return jsonCase(name, payload.take());
    }
    return jsonCase(name);
}

} // namespace qm
