/*
 * Turns a screen role into its stored text and back through the rawTexts table, and hands a failed
 * read's error on unchanged.
 */
#include "model/screens/ScreenRole.h"

namespace qm {

Decoded<ScreenRole> JsonCoding<ScreenRole>::decode(const JsonReader& in)
{
    // The error branch covers a value that cannot be read as text; unknown text gets past it and
    // meets value_or below.
    auto text = in.readString();
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    return enumFromRawText<ScreenRole>(*text).value_or(ScreenRole::Audience);
}

QJsonValue JsonCoding<ScreenRole>::encode(ScreenRole value, JsonWriter&)
{
    return rawText(value);
}

} // namespace qm
