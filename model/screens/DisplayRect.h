#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

namespace qm {

// A display's rectangle in the desktop's global coordinate space, as the display
// monitor reports it.
struct DisplayRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static DisplayRect zero() { return {}; }

    friend bool operator==(const DisplayRect&, const DisplayRect&) = default;

    [[nodiscard]] static Decoded<DisplayRect> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

// Consistent with ==, so -0 and 0 hash alike.
[[nodiscard]] size_t qHash(const DisplayRect& rect, size_t seed = 0);

} // namespace qm
