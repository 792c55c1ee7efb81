/*
 * Checks the views a ScreensSummary derives from its single list of entries, the strict texts of
 * its enumerations, and how a NetworkViewersStatus compares and counts viewers. The summary views
 * filter the list and keep its order, so the order of the entries decides which stage display is
 * reported.
 */
#include "model/screens/ScreensSummary.h"

#include "model/screens/NetworkViewersStatus.h"
#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Connection = ScreensSummary::Connection;
using Entry = ScreensSummary::Entry;
using Role = ScreensSummary::Role;

TEST(ScreensSummary, ViewsKeepTheEntriesOrder)
{
    // After name, role and connection come whether the entry is connected, an optional name, and
    // whether it sits on the operator's own screen.
    const Entry onOperator{u"Panel"_s, Role::Audience, Connection::BuiltIn, true, u"Panel"_s, true};
    const Entry missing{u"Balcony"_s, Role::Audience, Connection::AirPlay, false, u"Balcony"_s, false};
    const Entry stageGone{u"Stage Display"_s, Role::StageDisplay, Connection::Wired, false, u"Old"_s, false};
    const Entry stageSecond{
            u"Stage Display"_s,
            Role::StageDisplay,
            Connection::Windowed,
            true,
            std::nullopt,
            false};
    const ScreensSummary summary{{onOperator, missing, stageGone, stageSecond}};

    EXPECT_EQ(summary.audienceScreens(), (QList<Entry>{onOperator, missing}));
    // The first stage entry wins although it is not connected and the second one is.
    EXPECT_EQ(summary.stageDisplay(), stageGone);
    EXPECT_EQ(summary.notConnected(), (QList<Entry>{missing, stageGone}));
    // Panel is connected but covers the operator's screen, and Balcony is not connected, so
    // neither counts.
    EXPECT_FALSE(summary.hasConnectedAudienceScreen()) << "on the operator's screen only";

    ScreensSummary withProjector = summary;
    // Connected and not on the operator's screen, this one entry meets both conditions.
    withProjector.entries.append(Entry{u"P"_s, Role::Audience, Connection::Wired, true, u"P"_s, false});
    EXPECT_TRUE(withProjector.hasConnectedAudienceScreen());
    EXPECT_NE(withProjector, summary);
    EXPECT_EQ(ScreensSummary().stageDisplay(), std::nullopt);
}

// An unknown text here is an error, unlike the role of a remembered screen, which falls back to
// Audience.
TEST(ScreensSummary, EnumerationsReadTheirRawTextsStrictly)
{
    const QList<Connection> connections = {
            Connection::Wired,
            Connection::AirPlay,
            Connection::Sidecar,
            Connection::BuiltIn,
            Connection::Windowed,
            Connection::Unknown};
    const QByteArray json = screentest::compactJson(connections);
    // The texts are spelled out because the round trip below would also pass with a wrong spelling
    // used in both directions.
    EXPECT_EQ(json, QByteArray(R"(["wired","airPlay","sidecar","builtIn","windowed","unknown"])"));
    EXPECT_EQ(decodeJson<QList<Connection>>(json).value(), connections);
    EXPECT_FALSE(screentest::decodeText<QList<Connection>>(R"(["cable"])").has_value());

    const QList<Role> roles = {Role::Audience, Role::StageDisplay};
    EXPECT_EQ(screentest::compactJson(roles), QByteArray(R"(["audience","stageDisplay"])"));
    // "stage" is only the beginning of "stageDisplay", and a partial text is not accepted.
    auto unknown = screentest::decodeText<QList<Role>>(R"(["stage"])");
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error().kind, DecodingError::Kind::DataCorrupted);
}

TEST(NetworkViewersStatus, ViewsAndEquality)
{
    const NetworkViewersStatus running =
            NetworkViewersStatus::running({3, 10, u"http://192.168.1.20:3000"_s});
    EXPECT_TRUE(running.isRunning());
    EXPECT_EQ(running.viewerCount(), 3);
    EXPECT_FALSE(NetworkViewersStatus::off().isRunning());
    // Outside the running state there is no count to report, so 0 is returned instead of an
    // optional.
    EXPECT_EQ(NetworkViewersStatus::off().viewerCount(), 0);
    EXPECT_FALSE(NetworkViewersStatus::failed(u"Port 3000 is in use"_s).isRunning());
    EXPECT_EQ(NetworkViewersStatus::failed(u"Port 3000 is in use"_s).viewerCount(), 0);

    // Count and limit are the same as above, so the missing address alone must make the two
    // unequal.
    const NetworkViewersStatus withoutAddress = NetworkViewersStatus::running({3, 10, std::nullopt});
    EXPECT_NE(running, withoutAddress);
    EXPECT_EQ(running, NetworkViewersStatus::running({3, 10, u"http://192.168.1.20:3000"_s}));
    EXPECT_EQ(qHash(running), qHash(NetworkViewersStatus::running({3, 10, u"http://192.168.1.20:3000"_s})));
    // The message is part of the value, so two failures with different reasons are different
    // states.
    EXPECT_NE(NetworkViewersStatus::failed(u"a"_s), NetworkViewersStatus::failed(u"b"_s));
    EXPECT_EQ(NetworkViewersStatus(), NetworkViewersStatus::off());
}

} // namespace
} // namespace qm
