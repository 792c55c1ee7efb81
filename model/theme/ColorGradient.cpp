/*
 * Supplies the preset gradients, samples a gradient's colour at a location, edits its stops and
 * converts it to and from JSON. Sampling and the search for a gap work on a sorted copy, so the
 * stored order, which stop indexes refer to, is not disturbed.
 */
#include "model/theme/ColorGradient.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// A strict weak order even with locations that are not numbers, which a plain `<`
// is not (sorting with it is undefined).
bool locatedBefore(const GradientStop& a, const GradientStop& b)
{
    // This check must come first: with two NaN locations, the next one alone would place each
    // before the other.
    if (std::isnan(a.location)) {
        return false;
    }
    if (std::isnan(b.location)) {
        return true;
    }
    return a.location < b.location;
}

// Spreads the colours evenly from 0 to 1: three colours land at 0, 0.5 and 1. A text that does not
// parse is left out, and the rest share the range.
GradientPreset preset(const QString& name, std::initializer_list<QStringView> hexTexts, double angle)
{
    QList<RGBAColor> colors;
    for (QStringView hex : hexTexts) {
        if (auto color = RGBAColor::parseHex(hex, 1)) {
            colors.append(*color);
        }
    }
    ColorGradient gradient{{}, angle};
    // At least 1, so a single colour gets location 0 and not 0 / 0.
    const double last = double(std::max<qsizetype>(colors.size() - 1, 1));
    for (qsizetype k = 0; k < colors.size(); ++k) {
        gradient.stops.append(GradientStop{colors.at(k), double(k) / last});
    }
    return GradientPreset{name, gradient};
}

} // namespace

const QList<GradientPreset>& ColorGradient::presets()
{
    // The order matters: Background::startingGradient takes the first entry.
    static const QList<GradientPreset> table = {
            preset(u"Midnight"_s, {u"#0F0F1A", u"#2B2450"}, 0),
            preset(u"Dusk"_s, {u"#120E24", u"#3B2A6B", u"#B5506F"}, 0),
            preset(u"Deep Sea"_s, {u"#04121F", u"#0B3D5C"}, 45),
            preset(u"Ember"_s, {u"#140A06", u"#5E200E", u"#C4572A"}, 0),
            preset(u"Forest"_s, {u"#07130D", u"#1F4D36"}, 135),
            preset(u"Slate"_s, {u"#1A1D24", u"#3A4150"}, 90),
            preset(u"Gold"_s, {u"#2B1D0A", u"#9C7128"}, 45),
            preset(u"Dawn"_s, {u"#F2C6A0", u"#F4F1EA"}, 0),
    };
    return table;
}

QList<GradientStop> ColorGradient::sortedStops() const
{
    QList<GradientStop> sorted = stops;
    // The sort must be stable, since two stops at one location form a hard edge and swapping them
    // would swap its sides.
    std::stable_sort(sorted.begin(), sorted.end(), locatedBefore);
    return sorted;
}

RGBAColor ColorGradient::color(double location) const
{
    const QList<GradientStop> sorted = sortedStops();
    if (sorted.isEmpty()) {
        return RGBAColor::black();
    }
    if (location <= sorted.first().location) {
        return sorted.first().color;
    }
    if (location >= sorted.last().location) {
        return sorted.last().color;
    }
    // Finds the first stop at or past the location. With stops at 0, 0.5, 0.5 and 1, location 0.5
    // ends at the earlier of the pair. A NaN location fails every comparison and gets the last
    // colour.
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        const GradientStop& s0 = sorted.at(i);
        const GradientStop& s1 = sorted.at(i + 1);
        if (location <= s1.location) {
            const double span = s1.location - s0.location;
            const double t = span > 0 ? std::clamp((location - s0.location) / span, 0.0, 1.0) : 0.0;
            return s0.color.mixed(s1.color, t);
        }
    }
    return sorted.last().color;
}

// The ends 0 and 1 count as boundaries too. Stops at 0, 0.2 and 1 give a widest gap from 0.2 to 1,
// so the new stop lands at 0.6.
qsizetype ColorGradient::addStop()
{
    QList<double> boundaries{0};
    for (const GradientStop& stop : sortedStops()) {
        boundaries.append(stop.location);
    }
    boundaries.append(1);
    // Starting below zero lets even a gap of 0 win. A NaN gap never does, so if all gaps are NaN
    // the defaults 0 and 1 give 0.5.
    double bestGap = -1;
    double earlier = 0;
    double later = 1;
    for (qsizetype i = 0; i + 1 < boundaries.size(); ++i) {
        const double gap = boundaries.at(i + 1) - boundaries.at(i);
        // Strictly greater, so the leftmost of equal gaps wins: stops at 0, 0.5 and 1 give 0.25.
        if (gap > bestGap) {
            bestGap = gap;
            earlier = boundaries.at(i);
            later = boundaries.at(i + 1);
        }
    }
    const double location = (earlier + later) * 0.5;
    // Sampled before the append, so that the new stop does not influence its own colour.
    const RGBAColor colorThere = color(location);
    stops.append(GradientStop{colorThere, location});
    return stops.size() - 1;
}

void ColorGradient::removeStop(qsizetype index)
{
    // The index counts in stored order, as addStop returns it, not in the order of sortedStops().
    if (stops.size() > minimumStops && index >= 0 && index < stops.size()) {
        stops.removeAt(index);
    }
}

// Both keys are required, but the number of stops is not checked, so an empty list can arrive and
// color() has to cope with it.
Decoded<ColorGradient> ColorGradient::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto stopList = object->read<QList<GradientStop>>(u"stops");
    if (!stopList) {
        return std::unexpected(std::move(stopList.error()));
    }
    auto angleValue = object->read<double>(u"angle");
    if (!angleValue) {
        return std::unexpected(std::move(angleValue.error()));
    }
    return ColorGradient{std::move(*stopList), *angleValue};
}

QJsonValue ColorGradient::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"stops", stops).write(u"angle", angle);
    return object.take();
}

} // namespace qm
