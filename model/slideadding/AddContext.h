#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/SlidePosition.h"

#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

struct Slide;

// The circumstances in which content is added to a presentation; they decide where it
// goes. Never stored.
struct AddContext
{
    // Adding while designing, with the selected slide if any.
    struct Design
    {
        std::optional<ModelID<Slide>> selection;
        friend bool operator==(const Design&, const Design&) = default;
    };
    // Adding during a live show, with the slide that is live.
    struct Live
    {
        ModelID<Slide> slide;
        friend bool operator==(const Live&, const Live&) = default;
    };
    // Adding at an explicit place, such as where something was dropped.
    struct At
    {
        SlidePosition position;
        friend bool operator==(const At&, const At&) = default;
    };

    std::variant<Design, Live, At> value;

    [[nodiscard]] static AddContext design(const std::optional<ModelID<Slide>>& selection)
    {
        return {Design{selection}};
    }
    [[nodiscard]] static AddContext live(const ModelID<Slide>& slide) { return {Live{slide}}; }
    [[nodiscard]] static AddContext at(const SlidePosition& position) { return {At{position}}; }

    friend bool operator==(const AddContext&, const AddContext&) = default;
};

// The case's position, then its payload.
[[nodiscard]] size_t qHash(const AddContext& context, size_t seed = 0);

} // namespace qm
