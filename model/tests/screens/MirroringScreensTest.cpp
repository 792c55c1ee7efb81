/*
 * Checks how MirroringScreens::detect turns the connected displays, a remembered setup and an
 * optional operator display id into a list of displays that copy the operator's screen. Where the
 * operator's display is known, mirrors of other displays are dropped. A reported mirror takes its
 * name from a remembered screen it can be tied to, else from its own cleaned name, else from a
 * fixed fallback. The helpers build both kinds of input, and the tests cover the filter, the
 * naming and the exclusion of screens that are already connected.
 */
#include "model/screens/MirroringScreens.h"

#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using screentest::display;
using screentest::identity;
using screentest::mainPanel;
using screentest::remembered;

// The first id belongs to the copy, the second to the display being copied. With the Wired
// default, an expected isAirPlay of true cannot come from the display's own connection.
DisplayDescriptor mirrorOf(
        quint32 id,
        quint32 mirrored,
        const QString& name,
        DisplayConnection connection = DisplayConnection::Wired)
{
    DisplayDescriptor d = display(id, name);
    d.mirrors = DisplayID{mirrored};
    d.connection = connection;
    return d;
}

// The identity holds just a name, so a mirror can be tied to this screen by that name or, when
// nameless, by this being the one missing wireless screen.
RememberedScreen airPlayScreen(const QString& name)
{
    return remembered(identity(name), ScreenRole::Audience, DisplayConnection::AirPlay, SoundRouting::Screen);
}

TEST(MirroringScreens, OnlyDisplaysMirroringTheOperatorsDisplay)
{
    const ScreenSetup setup({airPlayScreen(u"Lobby"_s)}, false, false, false, false);
    // A missing remembered screen does not produce a result by itself; some display has to be
    // mirroring.
    EXPECT_TRUE(MirroringScreens::detect({mainPanel(1), display(2, u"P"_s)}, setup, std::nullopt).isEmpty());

    const QList<DisplayDescriptor> displays =
            {mainPanel(1), display(2, u"P"_s), mirrorOf(3, 2, u"Of P"_s), mirrorOf(4, 1, u"Of panel"_s)};
    // Without an operator id the main panel takes that part: display 4 copies panel 1 and is kept,
    // while display 3 copies projector 2 and is dropped.
    const auto found = MirroringScreens::detect(displays, ScreenSetup(), std::nullopt);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).id(), DisplayID{4});
    EXPECT_EQ(found.at(0).name, u"Of panel");

    // The same list with display 2 as the operator's gives the opposite choice, display 3.
    EXPECT_EQ(MirroringScreens::detect(displays, ScreenSetup(), DisplayID{2}).at(0).name, u"Of P");

    // No operator display at all: every mirror counts, in the given order.
    const auto noOperator = MirroringScreens::detect(
            {display(2, u"P"_s), mirrorOf(4, 9, u"B"_s), mirrorOf(3, 2, u"A"_s)},
            ScreenSetup(),
            DisplayID{7});
    // Display 4 counts although its source, 9, is not in the list. The result runs 4, 3 and B, A,
    // so it is sorted neither by id nor by name.
    ASSERT_EQ(noOperator.size(), 2);
    EXPECT_EQ(noOperator.at(0).name, u"B");
    EXPECT_EQ(noOperator.at(1).name, u"A");
}

TEST(MirroringScreens, NamesEachMirrorInTheOperatorsTerms)
{
    const struct
    {
        const char* name;
        QList<RememberedScreen> setup;
        QList<DisplayDescriptor> mirrors;
        // Expected names, in mirror order. A claimed screen is used up: with one missing "Lobby"
        // and two nameless mirrors, the first becomes "Lobby" and the second "A display". With
        // "Lobby" and "Hall" both missing, neither is picked.
        QStringList names;
        // True when the claimed screen is remembered as AirPlay, even for a wired mirror, and also
        // when an unclaimed mirror is itself connected by AirPlay.
        QList<bool> airPlay;
        // Whether the mirror was tied to a remembered screen. "Sanctuary" is not, although "Lobby"
        // is missing, because a mirror with a usable name never claims a screen by elimination.
        QList<bool> attributed;
    } cases[] = {
            {"nameless mirror takes the one missing wireless screen, even when wired",
             {airPlayScreen(u"Lobby TV (AirPlay)"_s)},
             {mirrorOf(5, 1, u""_s)},
             {u"Lobby TV"_s},
             {true},
             {true}},
            {"a name of only the suffix counts as nameless",
             {airPlayScreen(u"Lobby"_s)},
             {mirrorOf(5, 1, u" (AirPlay)"_s)},
             {u"Lobby"_s},
             {true},
             {true}},
            {"the second nameless mirror finds no unclaimed screen",
             {airPlayScreen(u"Lobby"_s)},
             {mirrorOf(5, 1, u""_s), mirrorOf(6, 1, u""_s, DisplayConnection::AirPlay)},
             {u"Lobby"_s, u"A display"_s},
             {true, true},
             {true, false}},
            {"two missing wireless screens are ambiguous",
             {airPlayScreen(u"Lobby"_s), airPlayScreen(u"Hall"_s)},
             {mirrorOf(5, 1, u""_s)},
             {u"A display"_s},
             {false},
             {false}},
            {"a wired missing screen is no candidate",
             {remembered(identity(u"Projector"_s))},
             {mirrorOf(5, 1, u""_s)},
             {u"A display"_s},
             {false},
             {false}},
            {"a named mirror keeps its own name",
             {airPlayScreen(u"Lobby"_s)},
             {mirrorOf(5, 1, u"Sanctuary (AirPlay)"_s, DisplayConnection::AirPlay)},
             {u"Sanctuary"_s},
             {true},
             {false}},
            {"a remembered mirror is named after the remembered screen",
             {remembered(
                     identity(u"Old name"_s, 0, 0, 0, u"U5"_s),
                     ScreenRole::Audience,
                     DisplayConnection::AirPlay)},
             {[] {
                 // The uuid is set by hand because mirrorOf has no parameter for it. Equal uuids
                 // tie the mirror to the screen despite the differing names.
                 DisplayDescriptor d = mirrorOf(5, 1, u"New name"_s);
                 d.identity.uuid = u"U5"_s;
                 return d;
             }()},
             {u"Old name"_s},
             {true},
             {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenSetup setup(c.setup, false, false, false, false);
        QList<DisplayDescriptor> displays = {mainPanel(1)};
        displays += c.mirrors;
        const auto found = MirroringScreens::detect(displays, setup, std::nullopt);
        // Stops the case on a wrong count, since the loop below uses one index for the results and
        // the expected lists.
        ASSERT_EQ(found.size(), c.mirrors.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found.at(i).name, c.names.at(i));
            EXPECT_EQ(found.at(i).isAirPlay, c.airPlay.at(i));
            EXPECT_EQ(found.at(i).remembered.has_value(), c.attributed.at(i));
            EXPECT_EQ(found.at(i).display, c.mirrors.at(i));
        }
    }
}

TEST(MirroringScreens, AConnectedWirelessScreenIsNotACandidate)
{
    // The remembered receiver shows its own picture, so the nameless mirror is someone else.
    const RememberedScreen lobby = airPlayScreen(u"Lobby"_s);
    // Matches the remembered screen by name and is not a mirror, which leaves no wireless screen
    // missing.
    DisplayDescriptor own = display(2, u"Lobby"_s);
    own.connection = DisplayConnection::AirPlay;
    const ScreenSetup setup({lobby}, false, false, false, false);
    const auto found =
            MirroringScreens::detect({mainPanel(1), own, mirrorOf(5, 1, u""_s)}, setup, std::nullopt);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).name, MirroringScreens::unnamed());
    // Pins the fallback text that the naming table above spells out literally.
    EXPECT_EQ(MirroringScreens::unnamed(), u"A display");
}

} // namespace
} // namespace qm
