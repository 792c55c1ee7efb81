#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ImageFill.h"
#include "model/content/MediaFit.h"
#include "model/content/MediaRef.h"
#include "model/content/VideoFill.h"
#include "model/core/RGBAColor.h"
#include "model/core/StringID.h"
#include "model/theme/ColorGradient.h"
#include "model/theme/Dim.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <optional>
#include <type_traits>
#include <variant>

namespace qm {

// What fills the whole slide behind its layers, optionally dimmed. Numbers are kept
// as given; themes check theirs.
struct Background
{
    // The case of a fill without its payload.
    enum class Kind {
        Color,
        Gradient,
        Image,
        Video,
        Scene,
    };

    // {"color": {"_0": colour}}, {"gradient": {"_0": gradient}}, {"image": {"_0": fill}},
    // {"video": {"_0": fill}} or {"scene": {"_0": "scene-id"}}.
    struct Fill
    {
        // Alternatives in the order of `Kind`.
        std::variant<RGBAColor, ColorGradient, ImageFill, VideoFill, SceneID> value{};

        [[nodiscard]] Kind kind() const { return Kind(value.index()); }

        friend bool operator==(const Fill&, const Fill&) = default;

        [[nodiscard]] static Decoded<Fill> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    Fill fill{};
    std::optional<Dim> dim = std::nullopt;

    [[nodiscard]] static QList<Kind> allKinds()
    {
        return {Kind::Color, Kind::Gradient, Kind::Image, Kind::Video, Kind::Scene};
    }

    [[nodiscard]] static Background color(const RGBAColor& color)
    {
        return Background{Fill{color}, std::nullopt};
    }
    // Black at 0.4.
    [[nodiscard]] static Dim defaultDim() { return Dim{RGBAColor::black(), 0.4}; }

    [[nodiscard]] Kind kind() const { return fill.kind(); }

    [[nodiscard]] bool isDimmed() const { return dim.has_value(); }
    // Turning the dim on keeps one already there, else lays the default dim.
    void setDimmed(bool dimmed);

    // The fit of a picture or video fill; nothing for the other fills.
    [[nodiscard]] std::optional<MediaFit> fit() const;
    // Replaces the fit of a picture or video fill; anything else leaves the background
    // as it is.
    void setFit(std::optional<MediaFit> newFit);

    // The picture or video shown; nothing for colour, gradient and scene fills.
    [[nodiscard]] std::optional<MediaRef> media() const;

    [[nodiscard]] Background withFill(const Fill& newFill) const { return Background{newFill, dim}; }

    // Where the background editor starts when the user switches to a colour fill.
    [[nodiscard]] RGBAColor startingColor() const;
    // Where it starts when the user switches to a gradient fill.
    [[nodiscard]] ColorGradient startingGradient() const;

    friend bool operator==(const Background&, const Background&) = default;

    // "dim" is written only when present; missing or null reads as no dim.
    [[nodiscard]] static Decoded<Background> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Background::Fill& fill, size_t seed = 0);
[[nodiscard]] size_t qHash(const Background& background, size_t seed = 0);

inline size_t qHash(Background::Kind kind, size_t seed = 0)
{
    return ::qHash(int(kind), seed);
}

constexpr auto rawTexts(std::type_identity<Background::Kind>)
{
    using Kind = Background::Kind;
    return std::to_array<RawText<Kind>>({
            {Kind::Color, u"color"},
            {Kind::Gradient, u"gradient"},
            {Kind::Image, u"image"},
            {Kind::Video, u"video"},
            {Kind::Scene, u"scene"},
    });
}

} // namespace qm
