/*
 * Supplies the built-in messages and converts messages to and from JSON. Reading demands the
 * identifier, name and text, while writing also puts out the style, so a message read without one
 * has it once saved.
 */
#include "model/settings/SavedMessage.h"

#include "model/coding/JsonFieldReader.h"
#include "model/settings/UuidText.h"

using namespace Qt::StringLiterals;

namespace qm {

const QList<SavedMessage>& SavedMessage::starters()
{
    static const QList<SavedMessage> messages = {
            {QUuid::fromString(u"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C001"),
             u"Kids to Children\u2019s Church"_s,
             u"Kids, head to Children\u2019s Church"_s,
             LiveMessageStyle::Banner},
            {QUuid::fromString(u"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002"),
             u"Silence phones"_s,
             u"Please silence your phones"_s,
             LiveMessageStyle::Banner},
            {QUuid::fromString(u"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C003"),
             u"Welcome visitors"_s,
             u"Welcome! We\u2019re glad you\u2019re here"_s,
             LiveMessageStyle::Banner},
    };
    return messages;
}

Decoded<SavedMessage> SavedMessage::fromJson(const JsonReader& in)
{
    return decodeRecord<SavedMessage>(in, [](JsonFieldReader& fields, SavedMessage& m) {
        // The identifier is read through a wrapper with its own text form, then copied into the
        // record after the reads.
        detail::UuidText id;
        std::optional<QString> style;
        fields.required(u"id", id);
        fields.required(u"name", m.name);
        fields.required(u"text", m.text);
        fields.optional(u"style", style);
        m.id = id.value;
        // With no style present the member keeps its initial value. The text is matched here by
        // hand because decoding straight into the enumeration would fail the whole message on a
        // text such as "ticker".
        if (style) {
            m.style = enumFromRawText<LiveMessageStyle>(*style).value_or(LiveMessageStyle::Banner);
        }
    });
}

QJsonValue SavedMessage::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.writeJson(u"id", detail::canonicalUuidText(id))
            .write(u"name", name)
            .write(u"text", text)
            .write(u"style", style);
    return object.take();
}

} // namespace qm
