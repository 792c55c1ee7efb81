/*
 * Builds remembered screens from displays, hashes them and converts them to and from JSON.
 * Decoding reads the identity first and stops at the first error. Encoding writes all four fields
 * under the keys that decoding looks up, so a key must change in both places.
 */
#include "model/screens/RememberedScreen.h"

namespace qm {

RememberedScreen RememberedScreen::fromDisplay(
        const DisplayDescriptor& display,
        ScreenRole role,
        SoundRouting soundRouting)
{
    // Positional initialisation follows the order in which the members are declared; reordering
    // them means reordering this list.
    return RememberedScreen{display.identity, role, display.connection, soundRouting};
}

size_t qHash(const RememberedScreen& s, size_t seed)
{
    return qHashMulti(seed, s.identity, rawText(s.role), rawText(s.connection), rawText(s.soundRouting));
}

Decoded<RememberedScreen> RememberedScreen::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    RememberedScreen result;
    auto identity = object->read<DisplayIdentity>(u"identity");
    if (!identity) {
        return std::unexpected(std::move(identity.error()));
    }
    result.identity = std::move(*identity);
    auto role = object->readOptional<ScreenRole>(u"role");
    if (!role) {
        return std::unexpected(std::move(role.error()));
    }
    // This fallback and the two below repeat the member defaults in the struct; keep them in step.
    // Only a missing value falls back, while a failed read returns its error above.
    result.role = role->value_or(ScreenRole::Audience);
    auto connection = object->readOptional<DisplayConnection>(u"connection");
    if (!connection) {
        return std::unexpected(std::move(connection.error()));
    }
    result.connection = connection->value_or(DisplayConnection::Unknown);
    auto routing = object->readOptional<SoundRouting>(u"soundRouting");
    if (!routing) {
        return std::unexpected(std::move(routing.error()));
    }
    result.soundRouting = routing->value_or(SoundRouting::ThisMac);
    return result;
}

QJsonValue RememberedScreen::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"identity", identity)
            .write(u"role", role)
            .write(u"connection", connection)
            .write(u"soundRouting", soundRouting);
    return object.take();
}

} // namespace qm
