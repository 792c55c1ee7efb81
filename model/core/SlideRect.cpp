/*
 * Compares rectangles by their edges, describes them as text and converts them to and from JSON.
 * The right and bottom edges are computed from position plus size each time, and nothing is
 * normalised, so a negative width puts maxX left of x.
 */
#include "model/core/SlideRect.h"

#include "model/core/NumberText.h"

namespace qm {

bool SlideRect::contains(const SlideRect& other) const
{
    // A NaN edge in either rectangle makes the answer false.
    return other.x >= x && other.y >= y && other.maxX() <= maxX() && other.maxY() <= maxY();
}

bool SlideRect::overlaps(const SlideRect& other) const
{
    // Strict comparisons keep neighbours apart: with one spanning 0 to 10 and the next starting at
    // 10, 10 < 10 is false.
    return x < other.maxX() && other.x < maxX() && y < other.maxY() && other.y < maxY();
}

QString SlideRect::description() const
{
    return u'(' + compactNumberText(x) + u", " + compactNumberText(y) + u") " + compactNumberText(width)
            + u'\u00D7' + compactNumberText(height);
}

Decoded<SlideRect> SlideRect::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    SlideRect rect;
    // The first field that fails to read ends the loop, and the partly filled rectangle is
    // dropped.
    for (auto [key, field] : {std::pair{u"x", &rect.x}, {u"y", &rect.y}, {u"width", &rect.width},
                              {u"height", &rect.height}}) {
        auto value = object->read<double>(key);
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        *field = *value;
    }
    return rect;
}

QJsonValue SlideRect::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"x", x).write(u"y", y).write(u"width", width).write(u"height", height);
    return object.take();
}

} // namespace qm
