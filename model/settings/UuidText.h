#pragma once

#include "model/coding/JsonReader.h"
#include "model/core/ModelID.h"

#include <QUuid>

namespace qm::detail {

// A UUID read from its 36-character text form, the way the settings store
// identifiers; written with `canonicalUuidText`.
struct UuidText
{
    QUuid value;

    [[nodiscard]] static Decoded<UuidText> fromJson(const JsonReader& in)
    {
        auto uuid = readCanonicalUuid(in);
        if (!uuid) {
            return std::unexpected(std::move(uuid.error()));
        }
        return UuidText{*uuid};
    }
};

} // namespace qm::detail
