/*
 * Reads and writes a passage as a JSON object under the same two keys, both demanded when reading,
 * since the translation is part of what tells two entries apart.
 */
#include "model/settings/RecentPassage.h"

#include "model/coding/JsonFieldReader.h"

namespace qm {

Decoded<RecentPassage> RecentPassage::fromJson(const JsonReader& in)
{
    return decodeRecord<RecentPassage>(in, [](JsonFieldReader& fields, RecentPassage& p) {
        fields.required(u"reference", p.reference);
        fields.required(u"translation", p.translation);
    });
}

QJsonValue RecentPassage::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"reference", reference).write(u"translation", translation);
    return object.take();
}

} // namespace qm
