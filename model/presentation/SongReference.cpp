/*
 * Hashes and codes a reference to a song with an optional arrangement. Reading stops at the first
 * field that fails, so no partly filled reference is returned.
 */
#include "model/presentation/SongReference.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const SongReference& reference, size_t seed)
{
    seed = qHashMulti(seed, reference.songID);
    return detail::qHashOptional(reference.arrangementID, seed);
}

Decoded<SongReference> SongReference::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto songID = object->read<ModelID<Song>>(u"songID");
    if (!songID) {
        return std::unexpected(std::move(songID.error()));
    }
    // Two layers come back: the outer one reports a failed read, the inner optional tells whether
    // an arrangement was named. The dereference in the return removes only the outer layer, so
    // absence is kept.
    auto arrangementID = object->readOptional<ModelID<SongArrangement>>(u"arrangementID");
    if (!arrangementID) {
        return std::unexpected(std::move(arrangementID.error()));
    }
    return SongReference{*songID, *arrangementID};
}

QJsonValue SongReference::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"songID", songID).writeOptional(u"arrangementID", arrangementID);
    return object.take();
}

} // namespace qm
