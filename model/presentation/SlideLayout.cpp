/*
 * Hashes a slide's layout choice and converts it to and from JSON as one of three named cases.
 * Only named and custom carry data, so in all three functions the theme default is what remains
 * once those two are ruled out.
 */
#include "model/presentation/SlideLayout.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const SlideLayout& layout, size_t seed)
{
    seed = qHashMulti(seed, layout.value.index());
    if (const auto* named = std::get_if<SlideLayout::Named>(&layout.value)) {
        return qHashMulti(seed, named->id);
    }
    if (const auto* custom = std::get_if<SlideLayout::Custom>(&layout.value)) {
        // basedOn may be empty, and the index mixed in above still sets such a custom layout apart
        // from the theme default.
        return detail::qHashOptional(custom->basedOn, seed);
    }
    return seed;
}

Decoded<SlideLayout> SlideLayout::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto chosen = object->readCase({u"themeDefault", u"named", u"custom"});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    // The index is the position in the list given to readCase, so 1 is named, 2 is custom and 0,
    // themeDefault, reaches the default branch.
    switch (chosen->index) {
    case 1: {
        auto id = chosen->payload.read<LayoutID>(u"_0");
        if (!id) {
            return std::unexpected(std::move(id.error()));
        }
        return named(std::move(*id));
    }
    case 2: {
        // A custom layout without basedOn is valid and stays custom; it does not turn into the
        // theme default.
        auto basedOn = chosen->payload.readOptional<LayoutID>(u"basedOn");
        if (!basedOn) {
            return std::unexpected(std::move(basedOn.error()));
        }
        return custom(std::move(*basedOn));
    }
    default:
        return themeDefault();
    }
}

QJsonValue SlideLayout::toJson(JsonWriter& out) const
{
    if (const auto* namedLayout = std::get_if<Named>(&value)) {
        JsonWriter::Scope scope(out, u"named");
        JsonObjectWriter payload(out);
        payload.write(u"_0", namedLayout->id);
        return jsonCase(u"named", payload.take());
    }
    if (const auto* customLayout = std::get_if<Custom>(&value)) {
        JsonWriter::Scope scope(out, u"custom");
        JsonObjectWriter payload(out);
        payload.writeOptional(u"basedOn", customLayout->basedOn);
        return jsonCase(u"custom", payload.take());
    }
    return jsonCase(u"themeDefault");
}

} // namespace qm
