#pragma once

#include "model/coding/JsonCoding.h"
#include "model/theme/TextStyle.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// Words on the slide with the layer's own style settings; unset settings come from
// the slide and its theme.
struct TextLayer
{
    QString text;
    TextStyle style;

    friend bool operator==(const TextLayer&, const TextLayer&) = default;
    friend size_t qHash(const TextLayer& layer, size_t seed = 0)
    {
        return qHashMulti(seed, layer.text, layer.style);
    }

    [[nodiscard]] static Decoded<TextLayer> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
