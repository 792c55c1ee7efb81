/*
 * Hashes a slide and converts it to and from JSON. Reading takes the members one at a time and
 * returns the first error, so a caller gets either a complete slide or an error. The member names
 * used for reading and writing have to stay the same, and a new member of Slide needs a place in
 * all three functions.
 */
#include "model/presentation/Slide.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

namespace qm {

// Covers the same members as the defaulted operator==, so equal slides get equal hashes. The
// result of one step seeds the next, which makes the order of the steps part of the value.
size_t qHash(const Slide& slide, size_t seed)
{
    seed = qHashMulti(seed, slide.id, slide.content, slide.layout);
    seed = detail::qHashOptional(slide.background, seed);
    seed = detail::qHashList(slide.layers, seed);
    seed = qHashMulti(seed, slide.overrides);
    seed = detail::qHashOptional(slide.transition, seed);
    seed = qHashMulti(seed, slide.notes, slide.isSkippedInPresent);
    return detail::qHashList(slide.guides, seed);
}

Decoded<Slide> Slide::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    Slide slide;
    auto id = object->read<ModelID<Slide>>(u"id");
    if (!id) {
        return std::unexpected(std::move(id.error()));
    }
    slide.id = *id;
    auto content = object->read<SlideContent>(u"content");
    if (!content) {
        return std::unexpected(std::move(content.error()));
    }
    slide.content = std::move(*content);
    auto layout = object->read<SlideLayout>(u"layout");
    if (!layout) {
        return std::unexpected(std::move(layout.error()));
    }
    slide.layout = std::move(*layout);
    // The result has two layers: the outer one holds a read error, the inner one is empty when
    // there is no background. Only the error ends the read; emptiness is stored as it is.
    auto background = object->readOptional<Background>(u"background");
    if (!background) {
        return std::unexpected(std::move(background.error()));
    }
    slide.background = std::move(*background);
    auto layers = object->read<QList<Layer>>(u"layers");
    if (!layers) {
        return std::unexpected(std::move(layers.error()));
    }
    slide.layers = std::move(*layers);
    auto overrides = object->read<ThemeOverrides>(u"overrides");
    if (!overrides) {
        return std::unexpected(std::move(overrides.error()));
    }
    slide.overrides = std::move(*overrides);
    auto transition = object->readOptional<TransitionSettings>(u"transition");
    if (!transition) {
        return std::unexpected(std::move(transition.error()));
    }
    slide.transition = *transition;
    auto notes = object->read<QString>(u"notes");
    if (!notes) {
        return std::unexpected(std::move(notes.error()));
    }
    slide.notes = std::move(*notes);
    // Read as a required member, so the struct's initial false does not stand in for a failed
    // read.
    auto isSkippedInPresent = object->read<bool>(u"isSkippedInPresent");
    if (!isSkippedInPresent) {
        return std::unexpected(std::move(isSkippedInPresent.error()));
    }
    slide.isSkippedInPresent = *isSkippedInPresent;
    // The only member with a default on reading.
    auto guides = object->readOptional<QList<SlideGuide>>(u"guides");
    if (!guides) {
        return std::unexpected(std::move(guides.error()));
    }
    // No guides in the JSON becomes an empty list, the same value as a slide that has none.
    slide.guides = std::move(*guides).value_or(QList<SlideGuide>());
    return slide;
}

// guides is written even when empty, although reading can do without it; background and transition
// go through writeOptional and mirror readOptional.
QJsonValue Slide::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"id", id)
            .write(u"content", content)
            .write(u"layout", layout)
            .writeOptional(u"background", background)
            .write(u"layers", layers)
            .write(u"overrides", overrides)
            .writeOptional(u"transition", transition)
            .write(u"notes", notes)
            .write(u"isSkippedInPresent", isSkippedInPresent)
            .write(u"guides", guides);
    return object.take();
}

} // namespace qm
