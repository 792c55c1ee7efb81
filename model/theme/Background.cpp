/*
 * Turns a background and its fill into JSON and back, hashes them, and answers the questions an
 * editor asks when the fill changes. A fill is one variant, and its index ties everything
 * together: the case names, the Kind values and the alternatives must keep one order. Decoding
 * passes the first error up unchanged; the accessors look for the alternative they need and fall
 * back when another is held.
 */
#include "model/theme/Background.h"

#include "model/content/OptionalHash.h"

namespace qm {

namespace {

// The names of the fill's cases, in the order of its alternatives.
constexpr std::array<QStringView, 5> kFillCaseNames = {u"color", u"gradient", u"image", u"video", u"scene"};

// T picks the variant alternative, so it has to match the case name that was read.
template<class T>
Decoded<Background::Fill> readPayload(const JsonObjectReader& payload)
{
    auto value = payload.read<T>(u"_0");
    if (!value) {
        return std::unexpected(std::move(value.error()));
    }
    return Background::Fill{std::move(*value)};
}

} // namespace

size_t qHash(const Background::Fill& fill, size_t seed)
{
    // The index goes into the seed first, so fills of different kinds with the same payload hash
    // still tend to differ. The :: is needed because the qHash overloads in qm hide the global
    // one.
    seed = ::qHash(fill.value.index(), seed);
    return std::visit([seed](const auto& payload) { return qHash(payload, seed); }, fill.value);
}

size_t qHash(const Background& background, size_t seed)
{
    return detail::qHashOptional(background.dim, qHash(background.fill, seed));
}

Decoded<Background::Fill> Background::Fill::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto chosen = object->readCase(
            {kFillCaseNames[0], kFillCaseNames[1], kFillCaseNames[2], kFillCaseNames[3], kFillCaseNames[4]});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    // chosen->index is a position in the list passed to readCase, which is why that list must
    // follow the order of Kind.
    switch (Kind(chosen->index)) {
    case Kind::Color:
        return readPayload<RGBAColor>(chosen->payload);
    case Kind::Gradient:
        return readPayload<ColorGradient>(chosen->payload);
    case Kind::Image:
        return readPayload<ImageFill>(chosen->payload);
    case Kind::Video:
        return readPayload<VideoFill>(chosen->payload);
    // Scene leaves the switch for the return below it, which gives every path a value.
    case Kind::Scene:
        break;
    }
    return readPayload<SceneID>(chosen->payload);
}

QJsonValue Background::Fill::toJson(JsonWriter& out) const
{
    const QStringView name = kFillCaseNames[value.index()];
    // The scope needs a name: it has to live until the payload has been written.
    JsonWriter::Scope scope(out, name);
    JsonObjectWriter payload(out);
    std::visit([&payload](const auto& v) { payload.write(u"_0", v); }, value);
    return jsonCase(name, payload.take());
}

void Background::setDimmed(bool dimmed)
{
    if (!dimmed) {
        // The old dim is lost here: one with strength 0.7, switched off and on again, comes back
        // at 0.4.
        dim.reset();
    } else if (!dim) {
        dim = defaultDim();
    }
}

std::optional<MediaFit> Background::fit() const
{
    if (const auto* image = std::get_if<ImageFill>(&fill.value)) {
        return image->fit;
    }
    if (const auto* video = std::get_if<VideoFill>(&fill.value)) {
        return video->fit;
    }
    return std::nullopt;
}

void Background::setFit(std::optional<MediaFit> newFit)
{
    // This lets a caller pass on the result of fit() directly: coming from a colour fill it is
    // empty, and the picture or video keeps its own fit.
    if (!newFit) {
        return;
    }
    if (auto* image = std::get_if<ImageFill>(&fill.value)) {
        image->fit = *newFit;
    } else if (auto* video = std::get_if<VideoFill>(&fill.value)) {
        video->fit = *newFit;
    }
}

std::optional<MediaRef> Background::media() const
{
    if (const auto* image = std::get_if<ImageFill>(&fill.value)) {
        return image->media;
    }
    if (const auto* video = std::get_if<VideoFill>(&fill.value)) {
        return video->media;
    }
    return std::nullopt;
}

RGBAColor Background::startingColor() const
{
    if (const auto* solid = std::get_if<RGBAColor>(&fill.value)) {
        return *solid;
    }
    if (const auto* gradient = std::get_if<ColorGradient>(&fill.value)) {
        // Stops are stored in the order they were made, so the first stored one need not be the
        // leftmost.
        const QList<GradientStop> sorted = gradient->sortedStops();
        return sorted.isEmpty() ? RGBAColor::black() : sorted.first().color;
    }
    return RGBAColor::black();
}

ColorGradient Background::startingGradient() const
{
    if (const auto* gradient = std::get_if<ColorGradient>(&fill.value)) {
        return *gradient;
    }
    if (const auto* solid = std::get_if<RGBAColor>(&fill.value)) {
        // A solid colour becomes the end of the gradient at 1, and the start at 0 is the same
        // colour taken 0.6 of the way to black.
        const RGBAColor darker = solid->mixed(RGBAColor::black(), 0.6);
        return ColorGradient{{GradientStop{darker, 0}, GradientStop{*solid, 1}}, 0};
    }
    // Picture, video and scene fills start from the first preset, so the preset table must not be
    // empty.
    return ColorGradient::presets().first().gradient;
}

Decoded<Background> Background::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto fillValue = object->read<Fill>(u"fill");
    if (!fillValue) {
        return std::unexpected(std::move(fillValue.error()));
    }
    // There are two layers: a failed read refuses the whole background, while a successful one may
    // still hold no dim.
    auto dimValue = object->readOptional<Dim>(u"dim");
    if (!dimValue) {
        return std::unexpected(std::move(dimValue.error()));
    }
    return Background{std::move(*fillValue), *dimValue};
}

QJsonValue Background::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"fill", fill).writeOptional(u"dim", dim);
    return object.take();
}

} // namespace qm
