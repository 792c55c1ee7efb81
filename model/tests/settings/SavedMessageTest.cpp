/*
 * Checks the built-in starter messages and the JSON form of a saved message. Identifier, name and
 * text are required when reading, and damage to them is reported with its kind and path. The style
 * is more forgiving: a missing, null or unrecognized one becomes a banner, so the message itself
 * is still usable.
 */
#include "model/settings/SavedMessage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

TEST(SavedMessage, StartersAreThreeFixedBanners)
{
    const QList<SavedMessage>& starters = SavedMessage::starters();
    // Guards the loop below, which uses the list's indexes to read the three expected rows.
    ASSERT_EQ(starters.size(), 3);
    const struct
    {
        // Pinned as literal text, so a starter has to keep the same identifier from run to run;
        // generating a new one would fail here.
        const char* id;
        QString name;
        QString text;
    } expected[] = {
            {"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C001",
             u"Kids to Children\u2019s Church"_s,
             u"Kids, head to Children\u2019s Church"_s},
            {"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002", u"Silence phones"_s, u"Please silence your phones"_s},
            {"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C003",
             u"Welcome visitors"_s,
             u"Welcome! We\u2019re glad you\u2019re here"_s},
    };
    for (qsizetype i = 0; i < starters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(starters[i].id, QUuid::fromString(QLatin1StringView(expected[i].id)));
        // QUuid::fromString gives a null id for malformed text, so two malformed ids would pass
        // the comparison above. This check rules that out.
        EXPECT_FALSE(starters[i].id.isNull());
        EXPECT_EQ(starters[i].name, expected[i].name);
        EXPECT_EQ(starters[i].text, expected[i].text);
        EXPECT_EQ(starters[i].style, LiveMessageStyle::Banner);
    }
    // Built once: the same list every time.
    EXPECT_EQ(&SavedMessage::starters(), &starters);
}

TEST(SavedMessage, RoundTripsWithItsIdentifierInCanonicalForm)
{
    // The id goes in as lowercase and must come out in uppercase without braces, whereas QUuid's
    // own default text is lowercase with braces. The comparison is on exact bytes, so the key
    // order id, name, style, text is fixed as well.
    const SavedMessage message{
            QUuid::fromString(u"0b6b2d2c-8d1f-4c8a-9e57-4a1e2c3d4e5f"),
            u"Offering"_s,
            u"We now receive the offering"_s,
            LiveMessageStyle::CornerBadge};
    auto written = encodeJson(message, JsonFormat::Compact);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(
            *written,
            QByteArray(R"({"id":"0B6B2D2C-8D1F-4C8A-9E57-4A1E2C3D4E5F","name":"Offering",)"
                       R"("style":"cornerBadge","text":"We now receive the offering"})"));
    EXPECT_EQ(decodeJson<SavedMessage>(*written), message);
}

TEST(SavedMessage, StyleIsReadLeniently)
{
    const struct
    {
        const char* name;
        const char* style; // JSON member text, or none for a missing key
        // Matching is exact and respects case: "bar" gives Bar, while "Bar" falls back to Banner
        // just as "ticker" does.
        LiveMessageStyle expected;
    } cases[] = {
            {"missing", nullptr, LiveMessageStyle::Banner},
            {"null", "null", LiveMessageStyle::Banner},
            {"capital B", R"("Bar")", LiveMessageStyle::Banner},
            {"unknown", R"("ticker")", LiveMessageStyle::Banner},
            {"bar", R"("bar")", LiveMessageStyle::Bar},
            {"corner badge", R"("cornerBadge")", LiveMessageStyle::CornerBadge},
            {"banner", R"("banner")", LiveMessageStyle::Banner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Left without its closing brace so that a style member can be added first. For the "bar"
        // case the text ends in ,"style":"bar"} and for the missing case in "text":"t"}.
        QByteArray json = R"({"id":"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002","name":"n","text":"t")";
        if (c.style) {
            json += QByteArray(R"(,"style":)") + c.style;
        }
        json += "}";
        auto message = decodeJson<SavedMessage>(json);
        ASSERT_TRUE(message.has_value()) << describe(message.error()).toStdString();
        EXPECT_EQ(message->style, c.expected);
    }
}

TEST(SavedMessage, DamagedMessageFails)
{
    const struct
    {
        const char* name;
        // The kinds separate three sorts of damage to the id: absent is KeyNotFound, a number is
        // TypeMismatch, and text that does not parse as a UUID is DataCorrupted. The fallback for
        // style covers unknown text and null but not other types, so a style of 2 still fails the
        // message.
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"missing id", R"({"name":"n","text":"t"})", Kind::KeyNotFound, {u"id"_s}},
            {"id not a UUID", R"({"id":"starter-1","name":"n","text":"t"})", Kind::DataCorrupted, {u"id"_s}},
            {"id a number", R"({"id":1,"name":"n","text":"t"})", Kind::TypeMismatch, {u"id"_s}},
            {"missing name",
             R"({"id":"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002","text":"t"})",
             Kind::KeyNotFound,
             {u"name"_s}},
            {"missing text",
             R"({"id":"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002","name":"n"})",
             Kind::KeyNotFound,
             {u"text"_s}},
            {"style not text",
             R"({"id":"A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002","name":"n","text":"t","style":2})",
             Kind::TypeMismatch,
             {u"style"_s}},
            {"not an object", R"(["n"])", Kind::TypeMismatch, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto message = decodeJson<SavedMessage>(QByteArray(c.json));
        // Ends the test on an unexpected success, because error() has no valid result when a
        // message was read.
        ASSERT_FALSE(message.has_value());
        EXPECT_EQ(message.error().kind, c.kind) << describe(message.error()).toStdString();
        EXPECT_EQ(message.error().codingPath, c.path);
    }
}

} // namespace
} // namespace qm
