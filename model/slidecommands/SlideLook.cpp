/*
 * Captures a slide's look, tells which slide kinds its layout fits, and carries it through JSON.
 * Reading takes the four parts in turn and stops at the first error, then writes the finished look
 * to a throwaway writer to prove that it can be saved. The hash covers the same four fields that
 * equality compares.
 */
#include "model/slidecommands/SlideLook.h"

#include "model/content/OptionalHash.h"
#include "model/core/LayoutID.h"
#include "model/layout/LayoutEngine.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

QString SlideLook::pasteboardType()
{
    return u"com.marrowvale.quillmere.slide-look"_s;
}

SlideLook SlideLook::of(const Slide& slide)
{
    // The values are matched to the fields by position, so their order has to follow the
    // declaration: background, overrides, layout, transition.
    return {slide.background, slide.overrides, LayoutEngine::layoutAfterReset(slide), slide.transition};
}

bool SlideLook::layoutApplies(SlideKind kind) const
{
    if (std::holds_alternative<SlideLayout::ThemeDefault>(layout.value)) {
        return true;
    }
    if (const auto* named = std::get_if<SlideLayout::Named>(&layout.value)) {
        return LayoutID::builtIn(kind).contains(named->id);
    }
    return false;
}

Decoded<SlideLook> SlideLook::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto background = object->readOptional<Background>(u"background");
    if (!background) {
        return std::unexpected(std::move(background.error()));
    }
    auto overrides = object->read<ThemeOverrides>(u"overrides");
    if (!overrides) {
        return std::unexpected(std::move(overrides.error()));
    }
    auto layout = object->read<SlideLayout>(u"layout");
    if (!layout) {
        return std::unexpected(std::move(layout.error()));
    }
    auto transition = object->readOptional<TransitionSettings>(u"transition");
    if (!transition) {
        return std::unexpected(std::move(transition.error()));
    }
    SlideLook look{std::move(*background), std::move(*overrides), std::move(*layout), std::move(*transition)};

    // A pasted look ends up in the document, which could then not be saved.
    JsonWriter check;
    (void)check.write(look);
    // The written value is discarded; only the writer's verdict counts.
    if (check.failed()) {
        // This writer began at the look itself, so the reader's path is put in front to locate the
        // number within the whole payload.
        const QStringList path = in.codingPath() + check.error()->codingPath;
        return std::unexpected(DecodingError{
                DecodingError::Kind::DataCorrupted,
                path,
                u"The slide look holds a number that is not finite."_s});
    }
    return look;
}

QJsonValue SlideLook::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // These keys have to stay the ones fromJson reads, or a copied look could not be pasted.
    object.writeOptional(u"background", background)
            .write(u"overrides", overrides)
            .write(u"layout", layout)
            .writeOptional(u"transition", transition);
    return object.take();
}

size_t qHash(const SlideLook& look, size_t seed)
{
    seed = detail::qHashOptional(look.background, seed);
    seed = qHashMulti(seed, look.overrides, look.layout);
    return detail::qHashOptional(look.transition, seed);
}

} // namespace qm
