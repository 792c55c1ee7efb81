#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QString>

#include <variant>

namespace qm {

// Puts another picture or video in the place of one, on one slide or everywhere the
// presentation shows it, theme backgrounds included. Uses are matched by content hash.
struct ReplaceMedia final : PresentationCommand
{
    struct Scope
    {
        // Only that slide; a background it shows through its theme becomes its own.
        struct OneSlide
        {
            ModelID<Slide> slideID;
            friend bool operator==(const OneSlide&, const OneSlide&) = default;
        };
        // Every slide and the themes the presentation uses.
        struct Everywhere
        {
            friend bool operator==(const Everywhere&, const Everywhere&) = default;
        };

        std::variant<OneSlide, Everywhere> value;

        [[nodiscard]] static Scope slide(const ModelID<Slide>& id) { return {OneSlide{id}}; }
        [[nodiscard]] static Scope everywhere() { return {Everywhere{}}; }

        friend bool operator==(const Scope&, const Scope&) = default;
    };

    MediaRef original;
    MediaRef replacement;
    Scope scope;

    ReplaceMedia(const MediaRef& replaced, const MediaRef& with, Scope where)
        : original(replaced)
        , replacement(with)
        , scope(std::move(where))
    {}

    // "Replace ‘a.jpg’", or "Replace ‘a.jpg’ Everywhere".
    [[nodiscard]] QString name() const override;
    // `mediaTypeMismatch`, `nothingToChange` (same content hash), `valueOutOfRange` for
    // a replacement that could not be saved, `slideNotFound`, and `nothingToChange`
    // when nothing in the scope shows the item.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

[[nodiscard]] size_t qHash(const ReplaceMedia::Scope& scope, size_t seed = 0);

} // namespace qm
