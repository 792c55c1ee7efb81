#pragma once

#include "model/coding/JsonCoding.h"

#include <array>

namespace qm {

// What a remembered screen shows.
enum class ScreenRole {
    Audience,
    StageDisplay,
};

constexpr auto rawTexts(std::type_identity<ScreenRole>)
{
    return std::to_array<RawText<ScreenRole>>({
            {ScreenRole::Audience, u"audience"},
            {ScreenRole::StageDisplay, u"stageDisplay"},
    });
}

constexpr std::array<ScreenRole, 2> allScreenRoles()
{
    return {ScreenRole::Audience, ScreenRole::StageDisplay};
}

inline size_t qHash(ScreenRole role, size_t seed = 0)
{
    return ::qHash(int(role), seed);
}

// Lenient: any text but "stageDisplay" reads as audience, so a screen saved by
// another build is never lost. Only a value that is not text fails.
template<>
struct JsonCoding<ScreenRole>
{
    static Decoded<ScreenRole> decode(const JsonReader& in);
    static QJsonValue encode(ScreenRole value, JsonWriter& out);
};

} // namespace qm
