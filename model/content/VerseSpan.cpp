/*
 * Reads and writes a run of verses as two full references, each with its own book. The ends are
 * not compared on reading, so a backwards run is kept, and a single verse is written with both
 * ends.
 */
#include "model/content/VerseSpan.h"

namespace qm {

Decoded<VerseSpan> VerseSpan::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto start = object->read<VerseReference>(u"start");
    if (!start) {
        return std::unexpected(std::move(start.error()));
    }
    auto end = object->read<VerseReference>(u"end");
    if (!end) {
        return std::unexpected(std::move(end.error()));
    }
    return VerseSpan{std::move(*start), std::move(*end)};
}

QJsonValue VerseSpan::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"start", start).write(u"end", end);
    return object.take();
}

} // namespace qm
