#include "model/screens/DisplayIdentity.h"

#include "model/screens/DisplayConnection.h"
#include "model/screens/DisplayID.h"
#include "model/screens/DisplayRect.h"
#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using screentest::compactJson;
using screentest::decodeText;
using Kind = DecodingError::Kind;

TEST(DisplayIdentity, DisplayNameTrimsAndDropsOneConnectionSuffix)
{
    const struct
    {
        const char* name;
        QString raw;
        QString cleaned;
    } cases[] = {
            {"suffix with spaces around", u"  Living Room TV (AirPlay)  "_s, u"Living Room TV"_s},
            {"suffix alone", u"(AirPlay)"_s, u""_s},
            {"suffix twice: only the last goes", u"Lobby (AirPlay) (AirPlay)"_s, u"Lobby (AirPlay)"_s},
            {"lower-case suffix stays", u" iPad (sidecar) "_s, u"iPad (sidecar)"_s},
            {"suffix directly after the name", u"iPad(Sidecar)"_s, u"iPad"_s},
            {"tabs and no-break spaces trim", u"\tProjector\u00A0"_s, u"Projector"_s},
            {"a line break is kept, so the suffix stays", u"TV (AirPlay)\n"_s, u"TV (AirPlay)\n"_s},
            {"plain name", u"DELL U2720Q"_s, u"DELL U2720Q"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(screentest::identity(c.raw).displayName(), c.cleaned);
    }
}

TEST(DisplayIdentity, HasModelAndHasSerialNeedAVendor)
{
    const auto serialOnly = screentest::identity(u"A"_s, 1, 0, 5);
    EXPECT_TRUE(serialOnly.hasSerial());
    EXPECT_FALSE(serialOnly.hasModel());
    EXPECT_FALSE(screentest::identity(u"A"_s, 0, 7, 5).hasSerial());
    EXPECT_FALSE(screentest::identity(u"A"_s, 0, 7, 5).hasModel());
    EXPECT_TRUE(screentest::identity(u"A"_s, 1, 7).hasModel());
}

TEST(DisplayIdentity, EqualityTakesEveryFieldAndUuidPresence)
{
    const auto base = screentest::identity(u"A"_s, 1, 2, 3);
    auto withUuid = base;
    withUuid.uuid = u"U"_s;
    EXPECT_NE(base, withUuid);
    auto otherCase = base;
    otherCase.name = u"a"_s;
    EXPECT_NE(base, otherCase);
    EXPECT_EQ(base, screentest::identity(u"A"_s, 1, 2, 3));
    EXPECT_EQ(qHash(base), qHash(screentest::identity(u"A"_s, 1, 2, 3)));
}

TEST(DisplayIdentity, ReadsMissingKeysAsDefaultsButRequiresTheName)
{
    auto onlyName = decodeText<DisplayIdentity>(R"({"name":"Projector"})");
    ASSERT_TRUE(onlyName.has_value()) << describe(onlyName.error()).toStdString();
    EXPECT_EQ(*onlyName, screentest::identity(u"Projector"_s));
    EXPECT_EQ(compactJson(*onlyName), QByteArray(R"({"model":0,"name":"Projector","serial":0,"vendor":0})"));

    auto nulls = decodeText<DisplayIdentity>(R"({"name":"P","uuid":null,"vendor":null,"model":4,"extra":1})");
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(*nulls, screentest::identity(u"P"_s, 0, 4));

    const auto full = screentest::identity(
            u"Epson (AirPlay)"_s,
            4294967295u,
            2,
            3,
            u"37D8832A-2D66-02CA-B9F7-8F30A301B230"_s);
    auto again = decodeJson<DisplayIdentity>(compactJson(full));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, full);
}

TEST(DisplayIdentity, RejectsDamagedValues)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"no name", R"({"vendor":1})", Kind::KeyNotFound, {u"name"_s}},
            {"null name", R"({"name":null})", Kind::ValueNotFound, {u"name"_s}},
            {"vendor beyond 32 bits",
             R"({"name":"A","vendor":4294967296})",
             Kind::DataCorrupted,
             {u"vendor"_s}},
            {"negative serial", R"({"name":"A","serial":-1})", Kind::DataCorrupted, {u"serial"_s}},
            {"fractional model", R"({"name":"A","model":1.5})", Kind::DataCorrupted, {u"model"_s}},
            {"text for a number", R"({"name":"A","model":"7"})", Kind::TypeMismatch, {u"model"_s}},
            {"number for the uuid", R"({"name":"A","uuid":5})", Kind::TypeMismatch, {u"uuid"_s}},
            {"not an object", R"(["A"])", Kind::TypeMismatch, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = decodeText<DisplayIdentity>(c.json);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, c.kind) << describe(result.error()).toStdString();
        EXPECT_EQ(result.error().codingPath, c.path);
    }
}

TEST(DisplayConnection, ReadsUnknownTextAsUnknownButRawValuesExactly)
{
    const struct
    {
        const char* name;
        const char* json;
        DisplayConnection read;
    } cases[] = {
            {"built-in", R"(["builtIn"])", DisplayConnection::BuiltIn},
            {"wired", R"(["wired"])", DisplayConnection::Wired},
            {"wireless", R"(["airPlay"])", DisplayConnection::AirPlay},
            {"tablet", R"(["sidecar"])", DisplayConnection::Sidecar},
            {"unknown", R"(["unknown"])", DisplayConnection::Unknown},
            {"a newer build's text", R"(["thunderbolt"])", DisplayConnection::Unknown},
            {"letter case differs", R"(["Wired"])", DisplayConnection::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeText<QList<DisplayConnection>>(c.json);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->at(0), c.read);
    }
    EXPECT_EQ(enumFromRawText<DisplayConnection>(u"thunderbolt"), std::nullopt);
    EXPECT_EQ(enumFromRawText<DisplayConnection>(u"airPlay"), DisplayConnection::AirPlay);

    for (const char* bad : {"[1]", "[null]", "[true]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decodeText<QList<DisplayConnection>>(bad).has_value());
    }
    for (DisplayConnection connection : allDisplayConnections()) {
        const QList<DisplayConnection> one = {connection};
        EXPECT_EQ(decodeJson<QList<DisplayConnection>>(compactJson(one)).value(), one);
    }
}

TEST(DisplayConnection, LabelsAndSummaryConnections)
{
    using Summary = ScreensSummary::Connection;
    const struct
    {
        DisplayConnection connection;
        QString label;
        Summary summary;
    } cases[] = {
            {DisplayConnection::BuiltIn, u"Built-in"_s, Summary::BuiltIn},
            {DisplayConnection::Wired, u"HDMI/USB-C"_s, Summary::Wired},
            {DisplayConnection::AirPlay, u"AirPlay"_s, Summary::AirPlay},
            {DisplayConnection::Sidecar, u"Sidecar"_s, Summary::Sidecar},
            {DisplayConnection::Unknown, u"Display"_s, Summary::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawText(c.connection).toStdString());
        EXPECT_EQ(label(c.connection), c.label);
        EXPECT_EQ(summaryConnection(c.connection), c.summary);
    }
}

TEST(DisplayID, IsABareUnsignedNumber)
{
    EXPECT_EQ(DisplayID{69733382}.description(), u"#69733382");
    const QList<DisplayID> ids = {DisplayID{0}, DisplayID{std::numeric_limits<quint32>::max()}};
    EXPECT_EQ(compactJson(ids), QByteArray("[0,4294967295]"));
    EXPECT_EQ(decodeJson<QList<DisplayID>>(compactJson(ids)).value(), ids);
    EXPECT_FALSE(decodeText<QList<DisplayID>>("[-1]").has_value());
    EXPECT_FALSE(decodeText<QList<DisplayID>>("[4294967296]").has_value());
}

TEST(DisplayRect, RequiresEveryKeyAndTreatsSignedZerosAlike)
{
    const DisplayRect rect{-1920, 0, 1920, 1080.5};
    EXPECT_EQ(decodeJson<DisplayRect>(compactJson(rect)).value(), rect);
    auto missing = decodeText<DisplayRect>(R"({"x":0,"y":0,"width":1})");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, Kind::KeyNotFound);
    EXPECT_EQ(missing.error().codingPath, QStringList{u"height"_s});

    const DisplayRect negativeZero{-0.0, 0, 0, -0.0};
    EXPECT_EQ(negativeZero, DisplayRect::zero());
    EXPECT_EQ(qHash(negativeZero), qHash(DisplayRect::zero()));

    auto infinite = encodeJson(DisplayRect{0, 0, std::numeric_limits<double>::infinity(), 1});
    ASSERT_FALSE(infinite.has_value());
    EXPECT_EQ(infinite.error().codingPath, QStringList{u"width"_s});
}

} // namespace
} // namespace qm
