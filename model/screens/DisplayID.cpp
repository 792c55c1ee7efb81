/*
 * Writes a display number as text, "#2" for 2, and as a bare JSON integer; reading passes on the
 * error when no quint32 can be read.
 */
#include "model/screens/DisplayID.h"

namespace qm {

QString DisplayID::description() const
{
    return u'#' + QString::number(rawValue);
}

Decoded<DisplayID> DisplayID::fromJson(const JsonReader& in)
{
    auto raw = in.readInteger<quint32>();
    if (!raw) {
        return std::unexpected(std::move(raw.error()));
    }
    return DisplayID{*raw};
}

QJsonValue DisplayID::toJson(JsonWriter& out) const
{
    return out.write(rawValue);
}

} // namespace qm
