#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"
#include "model/theme/GradientStop.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace qm {

struct GradientPreset;

// A linear gradient. Stops stay in the order they were made, not by location, and
// nothing is clamped or refused here; themes check their gradients.
struct ColorGradient
{
    QList<GradientStop> stops{};
    double angle = 0; // degrees, the direction of the axis as the renderer draws it

    // Removing stops stops here.
    static constexpr qsizetype minimumStops = 2;

    // The named gradients the background editor offers, built once.
    [[nodiscard]] static const QList<GradientPreset>& presets();

    // By ascending location; equal locations keep their order. Locations that are not
    // numbers go last.
    [[nodiscard]] QList<GradientStop> sortedStops() const;
    // Opaque black without stops; the end colours before the first and after the last
    // stop; linear between neighbours otherwise.
    [[nodiscard]] RGBAColor color(double location) const;
    // Appends a stop in the middle of the widest gap, coloured as the gradient is
    // there, and returns its index in `stops`.
    qsizetype addStop();
    // Ignores an index outside `stops` and never goes below `minimumStops`.
    void removeStop(qsizetype index);

    friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
    friend size_t qHash(const ColorGradient& g, size_t seed = 0)
    {
        return qHashMulti(seed, g.stops, g.angle);
    }

    [[nodiscard]] static Decoded<ColorGradient> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

// A named gradient of the background editor; it has no JSON form.
struct GradientPreset
{
    QString name{};
    ColorGradient gradient{};

    friend bool operator==(const GradientPreset&, const GradientPreset&) = default;
    friend size_t qHash(const GradientPreset& p, size_t seed = 0)
    {
        return qHashMulti(seed, p.name, p.gradient);
    }
};

} // namespace qm
