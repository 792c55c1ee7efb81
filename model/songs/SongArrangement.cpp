/*
 * Edits the ordered list of section identifiers in an arrangement and converts the arrangement to
 * and from JSON. Entries are addressed by position, because the same section may occur several
 * times. Reading stops at the first field that fails and passes on its error, so a caller gets a
 * complete arrangement or none.
 */
#include "model/songs/SongArrangement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

QString SongArrangement::defaultName()
{
    return u"Default"_s;
}

void SongArrangement::append(const ModelID<SongSection>& sectionID)
{
    sectionIDs.append(sectionID);
}

void SongArrangement::remove(qsizetype entryAt)
{
    if (entryAt >= 0 && entryAt < sectionIDs.size()) {
        sectionIDs.removeAt(entryAt);
    }
}

void SongArrangement::move(qsizetype entryAt, qsizetype to)
{
    if (entryAt < 0 || entryAt >= sectionIDs.size()) {
        return;
    }
    const ModelID<SongSection> entry = sectionIDs.takeAt(entryAt);
    // The size is read after the entry is taken out, so the largest target is the shortened list's
    // end: in [A, B, C], moving entry 0 to 5 clamps to 2 and gives [B, C, A].
    sectionIDs.insert(std::clamp<qsizetype>(to, 0, sectionIDs.size()), entry);
}

Decoded<SongArrangement> SongArrangement::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto id = object->read<ModelID<SongArrangement>>(u"id");
    if (!id) {
        return std::unexpected(std::move(id.error()));
    }
    auto name = object->read<QString>(u"name");
    if (!name) {
        return std::unexpected(std::move(name.error()));
    }
    auto sectionIDs = object->read<QList<ModelID<SongSection>>>(u"sectionIDs");
    if (!sectionIDs) {
        return std::unexpected(std::move(sectionIDs.error()));
    }
    return SongArrangement{*id, std::move(*name), std::move(*sectionIDs)};
}

QJsonValue SongArrangement::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"id", id).write(u"name", name).write(u"sectionIDs", sectionIDs);
    return object.take();
}

} // namespace qm
