/*
 * Hashes slide groups and their kinds and converts both to and from JSON. A kind is stored as a
 * named case, with the song reference or scripture passage as a payload member "_0" and nothing
 * for user. Reading stops at the first error and hands it up. Case and member names have to match
 * between reading and writing, or saved groups cannot be read back.
 */
#include "model/presentation/SlideGroup.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

namespace qm {

// The variant index goes in first, so the hash depends on the kind as well as the payload. For
// user, which holds no data, the index is all there is to add.
size_t qHash(const SlideGroup::Kind& kind, size_t seed)
{
    seed = qHashMulti(seed, kind.value.index());
    if (const auto* song = std::get_if<SlideGroup::Kind::Song>(&kind.value)) {
        return qHashMulti(seed, song->reference);
    }
    if (const auto* scripture = std::get_if<SlideGroup::Kind::Scripture>(&kind.value)) {
        return qHashMulti(seed, scripture->passage);
    }
    return seed;
}

// Takes in all the members that operator== compares, so equal groups hash alike.
size_t qHash(const SlideGroup& group, size_t seed)
{
    seed = qHashMulti(seed, group.id, group.name, group.kind);
    seed = detail::qHashOptional(group.themeID, seed);
    seed = qHashMulti(seed, group.isAnchor);
    return detail::qHashList(group.slides, seed);
}

Decoded<SlideGroup::Kind> SlideGroup::Kind::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto chosen = object->readCase({u"song", u"scripture", u"user"});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    // The index is the position in the list given to readCase: 0 is song, 1 is scripture, and user
    // falls to the default. Reordering that list means renumbering these cases.
    switch (chosen->index) {
    case 0: {
        auto reference = chosen->payload.read<SongReference>(u"_0");
        if (!reference) {
            return std::unexpected(std::move(reference.error()));
        }
        return song(std::move(*reference));
    }
    case 1: {
        auto passage = chosen->payload.read<ScripturePassage>(u"_0");
        if (!passage) {
            return std::unexpected(std::move(passage.error()));
        }
        return scripture(std::move(*passage));
    }
    default:
        // Members inside the user case's object are ignored.
        return user();
    }
}

QJsonValue SlideGroup::Kind::toJson(JsonWriter& out) const
{
    if (const auto* songKind = std::get_if<Song>(&value)) {
        // The scope object lives until the return, so the payload is written and taken while it is
        // still open.
        JsonWriter::Scope scope(out, u"song");
        JsonObjectWriter payload(out);
        payload.write(u"_0", songKind->reference);
        return jsonCase(u"song", payload.take());
    }
    if (const auto* scriptureKind = std::get_if<Scripture>(&value)) {
        JsonWriter::Scope scope(out, u"scripture");
        JsonObjectWriter payload(out);
        payload.write(u"_0", scriptureKind->passage);
        return jsonCase(u"scripture", payload.take());
    }
    return jsonCase(u"user");
}

// Checks the members one by one but not the tree-wide rules: a group with an empty slide list, or
// an anchor that is not scripture, is still read. Presentation::invariantViolations() reports
// those.
Decoded<SlideGroup> SlideGroup::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    SlideGroup group;
    auto id = object->read<ModelID<SlideGroup>>(u"id");
    if (!id) {
        return std::unexpected(std::move(id.error()));
    }
    group.id = *id;
    auto name = object->read<QString>(u"name");
    if (!name) {
        return std::unexpected(std::move(name.error()));
    }
    group.name = std::move(*name);
    auto kind = object->read<Kind>(u"kind");
    if (!kind) {
        return std::unexpected(std::move(kind.error()));
    }
    group.kind = std::move(*kind);
    // An absent theme is a valid result and is stored as an empty optional; only a read error ends
    // the function here.
    auto themeID = object->readOptional<ModelID<Theme>>(u"themeID");
    if (!themeID) {
        return std::unexpected(std::move(themeID.error()));
    }
    group.themeID = *themeID;
    auto isAnchor = object->read<bool>(u"isAnchor");
    if (!isAnchor) {
        return std::unexpected(std::move(isAnchor.error()));
    }
    group.isAnchor = *isAnchor;
    auto slides = object->read<QList<Slide>>(u"slides");
    if (!slides) {
        return std::unexpected(std::move(slides.error()));
    }
    group.slides = std::move(*slides);
    return group;
}

QJsonValue SlideGroup::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"id", id)
            .write(u"name", name)
            .write(u"kind", kind)
            .writeOptional(u"themeID", themeID)
            .write(u"isAnchor", isAnchor)
            .write(u"slides", slides);
    return object.take();
}

} // namespace qm
