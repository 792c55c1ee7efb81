/*
 * Checks how remembered screens are paired with connected displays. ScreenMatcher::strength grades
 * the evidence that two identities are the same device, arrangementOrder settles ties by position,
 * and match uses both to give one result per remembered screen, in setup order. Stronger evidence
 * is served first, and a display that has been taken is not offered again. The tests build up from
 * the grading and the ordering to whole pairings, including displays whose coordinates cannot be
 * compared.
 */
#include "model/screens/ScreenMatcher.h"

#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using screentest::display;
using screentest::identity;
using screentest::remembered;
using Strength = ScreenMatcher::Strength;

// The grades are tried from uuid through serial and model with name down to name alone, and the
// first that fits wins. The rows therefore hold conflicting evidence, where the order of the
// checks decides the result.
TEST(ScreenMatcher, StrengthWeighsTheEvidenceInOrder)
{
    const struct
    {
        const char* name;
        // The identity arguments are name, vendor, model, serial and uuid, where 0 or an omitted
        // value means unknown. A serial counts only with a known vendor: both sides of the "vendor
        // 0" row have serial 3, yet the grade is just Name.
        DisplayIdentity remembered;
        DisplayIdentity display;
        // No value means the two cannot be paired. Known serials 3 and 4 rule out a pair even with
        // equal names. Differing uuids are tolerated while neither side has a serial, but together
        // with a serial on one side only they rule the pair out; without uuids, that same
        // one-sided serial still allows ModelAndName.
        std::optional<Strength> strength;
    } cases[] = {
            {"equal uuids win over differing serials",
             identity(u"A"_s, 1, 2, 3, u"U"_s),
             identity(u"B"_s, 1, 2, 4, u"U"_s),
             Strength::Uuid},
            {"same serial beats differing uuids",
             identity(u"A"_s, 1, 2, 3, u"U1"_s),
             identity(u"B"_s, 1, 2, 3, u"U2"_s),
             Strength::Serial},
            {"same serial, names differ",
             identity(u"A"_s, 1, 2, 3),
             identity(u"B"_s, 1, 2, 3),
             Strength::Serial},
            {"model and cleaned name",
             identity(u"TV"_s, 1, 2),
             identity(u" TV (AirPlay)"_s, 1, 2),
             Strength::ModelAndName},
            {"models agree but names differ", identity(u"A"_s, 1, 2), identity(u"B"_s, 1, 2), std::nullopt},
            {"vendor 0 gives only the name",
             identity(u"A"_s, 0, 2, 3),
             identity(u"A"_s, 0, 2, 3),
             Strength::Name},
            {"different uuids, same name, no serials",
             identity(u"A"_s, 0, 0, 0, u"U1"_s),
             identity(u"A"_s, 0, 0, 0, u"U2"_s),
             Strength::Name},
            {"different uuids, same model and name, no serials",
             identity(u"A"_s, 1, 2, 0, u"U1"_s),
             identity(u"A"_s, 1, 2, 0, u"U2"_s),
             Strength::ModelAndName},
            {"different uuids, a serial on one side",
             identity(u"A"_s, 1, 2, 0, u"U1"_s),
             identity(u"A"_s, 1, 2, 5, u"U2"_s),
             std::nullopt},
            {"different serials veto the name",
             identity(u"A"_s, 1, 2, 3),
             identity(u"A"_s, 1, 2, 4),
             std::nullopt},
            {"serial on one side only, same name",
             identity(u"A"_s, 1, 2, 3),
             identity(u"A"_s, 1, 2),
             Strength::ModelAndName},
            {"uuid on one side only", identity(u"A"_s, 0, 0, 0, u"U"_s), identity(u"A"_s), Strength::Name},
            {"names compare case-sensitively",
             identity(u"Projector"_s),
             identity(u"projector"_s),
             std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenMatcher::strength(c.remembered, c.display), c.strength);
    }
}

// Stronger evidence must compare greater. The raw values 3 and 4 are fixed here as well, and
// numbers outside the range, such as 0 and 5, convert to no strength instead of an invalid
// enumerator.
TEST(ScreenMatcher, StrengthsCompareByRawValue)
{
    EXPECT_LT(Strength::Name, Strength::ModelAndName);
    EXPECT_LT(Strength::ModelAndName, Strength::Serial);
    EXPECT_LT(Strength::Serial, Strength::Uuid);
    EXPECT_EQ(ScreenMatcher::strengthFromRawValue(3), Strength::Serial);
    EXPECT_EQ(ScreenMatcher::strengthFromRawValue(0), std::nullopt);
    EXPECT_EQ(ScreenMatcher::strengthFromRawValue(5), std::nullopt);
    EXPECT_EQ(ScreenMatcher::rawValue(Strength::Uuid), 4);
}

TEST(ScreenMatcher, ArrangementOrderIsLeftToRightThenTopToBottomThenById)
{
    DisplayDescriptor a = display(5, u"A"_s);
    DisplayDescriptor b = display(1, u"B"_s);
    a.frame.x = -1920;
    b.frame.x = 0;
    // Position outranks id: x -1920 comes before x 0 although the ids are 5 and 1.
    EXPECT_TRUE(ScreenMatcher::arrangementOrder(a, b));
    b.frame.x = -1920;
    b.frame.y = -1080;
    // With x now equal, the smaller y, which is the higher display, goes first.
    EXPECT_TRUE(ScreenMatcher::arrangementOrder(b, a));
    b.frame.y = 0;
    // Both coordinates tie, so id 1 goes before id 5. The id makes the order definite for displays
    // at one position.
    EXPECT_TRUE(ScreenMatcher::arrangementOrder(b, a));
    // A comparison used for sorting must be false for an element against itself, as std::sort
    // requires.
    EXPECT_FALSE(ScreenMatcher::arrangementOrder(a, a));
}

// Writes "-" for a screen without a display, so positions in the list still line up with the
// setup.
QStringList pairedNames(const QList<ScreenMatch>& matches)
{
    QStringList result;
    for (const ScreenMatch& m : matches) {
        result.append(m.display ? m.display->identity.name : u"-"_s);
    }
    return result;
}

TEST(ScreenMatcher, MatchWithNothingOnEitherSide)
{
    EXPECT_TRUE(ScreenMatcher::match(ScreenSetup(), {display(1, u"A"_s)}).isEmpty());
    const ScreenSetup
            setup({remembered(identity(u"A"_s)), remembered(identity(u"B"_s))}, false, false, false, false);
    const auto matches = ScreenMatcher::match(setup, {});
    // Screens without a display stay in the result, so callers can index it in step with
    // setup.screens().
    ASSERT_EQ(matches.size(), 2);
    for (const ScreenMatch& m : matches) {
        EXPECT_FALSE(m.isConnected());
        EXPECT_EQ(m.strength, std::nullopt);
    }
    EXPECT_EQ(matches.at(0).screen, setup.screens().at(0));
}

TEST(ScreenMatcher, AlikeDisplaysAreToldApartByNameThenByArrangement)
{
    // Two projectors of one model without serials or uuids.
    DisplayDescriptor right = display(1, identity(u"Projector"_s, 1, 2));
    DisplayDescriptor left = display(2, identity(u"Projector"_s, 1, 2));
    right.frame.x = 1920;
    left.frame.x = -1920;

    // The uuids X and Y are what tells the two remembered entries apart; the size check confirms
    // that both are kept. The displays have no uuid, so the pairing falls to model and name, where
    // both fit equally well.
    const ScreenSetup sameNames(
            {remembered(identity(u"Projector"_s, 1, 2, 0, u"X"_s)),
             remembered(identity(u"Projector"_s, 1, 2, 0, u"Y"_s))},
            false,
            false,
            false,
            false);
    ASSERT_EQ(sameNames.screens().size(), 2);
    // The right display comes first in the list and has the lower id, yet the left one at x -1920
    // is paired first, so arrangement decides the tie.
    auto matches = ScreenMatcher::match(sameNames, {right, left});
    EXPECT_EQ(matches.at(0).display->id, left.id) << "the first remembered screen takes the leftmost";
    EXPECT_EQ(matches.at(1).display->id, right.id);
    EXPECT_EQ(matches.at(0).strength, Strength::ModelAndName);

    DisplayDescriptor front = right;
    front.identity.name = u"Front"_s;
    DisplayDescriptor back = left;
    back.identity.name = u"Back"_s;
    const ScreenSetup named(
            {remembered(identity(u"Front"_s, 1, 2)), remembered(identity(u"Back"_s, 1, 2))},
            false,
            false,
            false,
            false);
    // Here the arrangement must not matter. Back stands at x -1920 and is listed first, but an
    // equal model with a different name is no match, so each screen has one possible display.
    EXPECT_EQ(pairedNames(ScreenMatcher::match(named, {back, front})), (QStringList{u"Front"_s, u"Back"_s}));

    const ScreenSetup single({remembered(identity(u"Projector"_s))}, false, false, false, false);
    // The remembered screen knows only a name that fits both displays. It takes the leftmost, and
    // the other display gets no entry of its own.
    matches = ScreenMatcher::match(single, {right, left});
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches.at(0).display->id, left.id);
    EXPECT_EQ(matches.at(0).strength, Strength::Name);
}

TEST(ScreenMatcher, StrongerEvidenceChoosesBeforeSetupOrder)
{
    // The display fits B by serial and A (earlier) by name: B gets it, A the other one.
    const DisplayDescriptor shared = display(1, identity(u"Stage"_s, 1, 2, 3));
    const DisplayDescriptor other = display(2, identity(u"Stage"_s));
    const ScreenSetup setup(
            {remembered(identity(u"Stage"_s)), remembered(identity(u"Renamed"_s, 1, 2, 3))},
            false,
            false,
            false,
            false);
    // The possible pairs are A with shared by name, A with other by name, and B with shared by
    // serial. Serving the setup in order could give shared to A and leave B with nothing, since
    // "Renamed" does not fit other.
    const auto matches = ScreenMatcher::match(setup, {shared, other});
    EXPECT_EQ(matches.at(1).display->id, shared.id);
    EXPECT_EQ(matches.at(1).strength, Strength::Serial);
    EXPECT_EQ(matches.at(0).display->id, other.id);
    EXPECT_EQ(matches.at(0).strength, Strength::Name);

    const auto alone = ScreenMatcher::match(setup, {shared});
    EXPECT_EQ(alone.at(1).display->id, shared.id);
    // A still fits the display by name, but B has already taken it by serial.
    EXPECT_FALSE(alone.at(0).isConnected()) << "a display is paired only once";
}

TEST(ScreenMatcher, FramesThatCannotBeOrderedStillPairEveryDisplayOnce)
{
    DisplayDescriptor first = display(1, u"Projector"_s);
    DisplayDescriptor second = display(2, u"Projector"_s);
    DisplayDescriptor side = display(3, u"Side"_s);
    // Comparisons with NaN are false, so these positions give no consistent order. Passing such an
    // order to a standard sort would be undefined behaviour, which is why the matcher has to cope
    // with it.
    first.frame.x = std::nan("");
    side.frame.y = std::nan("");
    const ScreenSetup setup(
            {remembered(identity(u"Side"_s)), remembered(identity(u"Projector"_s))},
            false,
            false,
            false,
            false);
    const auto matches = ScreenMatcher::match(setup, {first, side, second});
    EXPECT_EQ(pairedNames(matches), (QStringList{u"Side"_s, u"Projector"_s}));
    // First and second both fit "Projector" by name, and the earlier one in the list wins. Second
    // stays unpaired, as the setup has only two screens.
    EXPECT_EQ(matches.at(1).display->id, first.id) << "unordered displays keep the monitor's order";
}

} // namespace
} // namespace qm
