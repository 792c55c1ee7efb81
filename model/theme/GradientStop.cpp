/*
 * Codes a gradient stop as an object with "color" and "location". Reading passes on the first
 * error but does not check the location's range: 1.5 decodes as given and is left for theme
 * validation to report.
 */
#include "model/theme/GradientStop.h"

namespace qm {

Decoded<GradientStop> GradientStop::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto color = object->read<RGBAColor>(u"color");
    if (!color) {
        return std::unexpected(std::move(color.error()));
    }
    auto location = object->read<double>(u"location");
    if (!location) {
        return std::unexpected(std::move(location.error()));
    }
    return GradientStop{*color, *location};
}

QJsonValue GradientStop::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"color", color).write(u"location", location);
    return object.take();
}

} // namespace qm
