#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// A colour with opacity, each component nominally 0 to 1. Values outside the range
// are kept as given; only the text forms clamp.
struct RGBAColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    [[nodiscard]] static RGBAColor black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static RGBAColor white() { return {1, 1, 1, 1}; }

    // "#RGB", "#RRGGBB" or "#RRGGBBAA" (the "#" optional, white space around it
    // allowed); no value for any other text.
    [[nodiscard]] static std::optional<RGBAColor> parseHex(QStringView text, double alphaIfOmitted);
    [[nodiscard]] static std::optional<RGBAColor> fromHex(QStringView text, double alphaIfOmitted)
    {
        return parseHex(text, alphaIfOmitted);
    }

    // "#RRGGBB", or "#RRGGBBAA" with alpha, from the clamped components.
    [[nodiscard]] QString hex(bool includingAlpha) const;
    // Eight digits only when the alpha byte is not 255.
    [[nodiscard]] QString displayHex() const;
    // Present only when every component is exactly a multiple of 1/255 inside 0...1.
    [[nodiscard]] std::optional<QString> exactHex() const;
    [[nodiscard]] bool isInRange() const;
    // Each component moved `fraction` of the way toward `other`; the fraction is
    // clamped to 0...1 and counts as 0 when it is not a number.
    [[nodiscard]] RGBAColor mixed(const RGBAColor& other, double fraction) const;

    friend bool operator==(const RGBAColor&, const RGBAColor&) = default;
    friend size_t qHash(const RGBAColor& c, size_t seed = 0)
    {
        return qHashMulti(seed, c.red, c.green, c.blue, c.alpha);
    }

    // Written as exact hex text when the colour allows it, else as the keyed object.
    [[nodiscard]] static Decoded<RGBAColor> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
