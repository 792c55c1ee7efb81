#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <type_traits>

namespace qm {

// How the audience output passes to the next slide. A cut keeps its duration, which
// takes part in comparison although nothing uses it.
struct TransitionSettings
{
    enum class Kind {
        Cut,
        Crossfade,
    };

    Kind kind = Kind::Cut;
    double duration = 0; // seconds; any value is kept

    [[nodiscard]] static TransitionSettings cut() { return {Kind::Cut, 0}; }
    [[nodiscard]] static TransitionSettings crossfade(double durationSeconds)
    {
        return {Kind::Crossfade, durationSeconds};
    }

    [[nodiscard]] static QList<Kind> allKinds() { return {Kind::Cut, Kind::Crossfade}; }

    friend bool operator==(const TransitionSettings&, const TransitionSettings&) = default;

    [[nodiscard]] static Decoded<TransitionSettings> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const TransitionSettings& value, size_t seed = 0);

constexpr auto rawTexts(std::type_identity<TransitionSettings::Kind>)
{
    using Kind = TransitionSettings::Kind;
    return std::to_array<RawText<Kind>>({{Kind::Cut, u"cut"}, {Kind::Crossfade, u"crossfade"}});
}

} // namespace qm
