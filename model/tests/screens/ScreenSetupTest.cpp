/*
 * Checks how a ScreenSetup is read from and written to JSON, how it finds the remembered screen
 * for a display identity, and which rules it keeps while it is edited. A setup comes from JSON
 * text, from a list of screens with four flags, or from edits to a default one; the tests then
 * compare names, single fields or the whole value. The order of the list is checked along with its
 * content, because the first audience screen is the main one. Table-driven cases run under
 * SCOPED_TRACE, so a failure names its case.
 */
#include "model/screens/ScreenSetup.h"

#include "model/screens/ScreenMatcher.h"
#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using screentest::compactJson;
using screentest::decodeText;
using screentest::display;
using screentest::identity;
using screentest::remembered;
using Kind = DecodingError::Kind;

// Reduces a list to its names, so that one comparison checks both which screens remain and their
// order. Roles, routing and hardware numbers are not compared this way.
QStringList names(const QList<RememberedScreen>& screens)
{
    QStringList result;
    for (const RememberedScreen& screen : screens) {
        result.append(screen.name());
    }
    return result;
}

TEST(ScreenSetup, ReadingAnEmptyObjectGivesTheDefaultSetup)
{
    // Each key is missing here, so this also shows that no key is required at the top level.
    auto setup = decodeText<ScreenSetup>("{}");
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(*setup, ScreenSetup());
    EXPECT_TRUE(setup->isEmpty());
    // Writing spells out all five keys even at their default values, in alphabetical order, which
    // is what makes a comparison of bytes possible.
    EXPECT_EQ(
            compactJson(*setup),
            QByteArray(R"({"isChosen":false,"networkViewersEnabled":false,"screens":[],)"
                       R"("usesWindowedAudienceScreen":false,"usesWindowedStageDisplay":false})"));
}

TEST(ScreenSetup, ReadingAddsScreensThroughAssign)
{
    // Two stage displays and a windowed stage display: only the last stage display stays,
    // and it turns the window off. A duplicate collapses to the later entry.
    auto setup = decodeText<ScreenSetup>(R"({
        "usesWindowedStageDisplay": true,
        "screens": [
            {"identity": {"name": "A", "vendor": 1, "model": 2, "serial": 3}, "role": "stageDisplay"},
            {"identity": {"name": "P", "uuid": "U-P"}, "soundRouting": "screen", "connection": "airPlay"},
            {"identity": {"name": "B", "vendor": 1, "model": 2, "serial": 4}, "role": "stageDisplay"},
            {"identity": {"name": "P renamed", "uuid": "U-P"}, "role": "future-role"}
        ]})");
    // The message is built only when the assertion fails, so error() is not called on a result
    // that holds a value.
    ASSERT_TRUE(setup.has_value()) << describe(setup.error()).toStdString();
    // Taking the entries one by one gives A, then A and P, then P and B because B takes over the
    // stage role, then B and P renamed because the shared UUID replaces P and puts the new entry
    // at the end.
    EXPECT_EQ(names(setup->screens()), (QStringList{u"B"_s, u"P renamed"_s}));
    EXPECT_FALSE(setup->usesWindowedStageDisplay());
    // The text has no isChosen key, so the flag comes from adding the screens.
    EXPECT_TRUE(setup->isChosen());
    EXPECT_FALSE(setup->isEmpty());
    const RememberedScreen& later = setup->screens().at(1);
    // The later entry names no connection or routing and has an unknown role, so it gets the
    // fallbacks. It does not inherit airPlay and screen from the entry it replaces, unlike
    // assign() with std::nullopt, which keeps the earlier routing.
    EXPECT_EQ(later.role, ScreenRole::Audience);
    EXPECT_EQ(later.connection, DisplayConnection::Unknown);
    EXPECT_EQ(later.soundRouting, SoundRouting::ThisMac);

    // Reading the written form again must change nothing: the conflicts are already settled, so
    // the same steps find nothing left to collapse.
    auto again = decodeJson<ScreenSetup>(compactJson(*setup));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *setup);
}

TEST(ScreenSetup, RoundTripsEveryField)
{
    // The three identities are filled to different degrees: UUID and all numbers, a name alone,
    // and a serial number left at 0. The flags alternate, so swapping two neighbours while reading
    // or writing would break the equality below.
    ScreenSetup setup(
            {remembered(identity(u"Left"_s, 1, 2, 3, u"U1"_s)),
             remembered(
                     identity(u"TV (AirPlay)"_s),
                     ScreenRole::Audience,
                     DisplayConnection::AirPlay,
                     SoundRouting::Screen),
             remembered(identity(u"Stage"_s, 9, 9), ScreenRole::StageDisplay, DisplayConnection::BuiltIn)},
            true,
            false,
            true,
            false);
    EXPECT_TRUE(setup.isChosen());
    const QByteArray json = compactJson(setup);
    // The texts are checked on their own because a round trip would also succeed if writing and
    // reading agreed on a wrong spelling.
    EXPECT_TRUE(json.contains(R"("role":"stageDisplay")"));
    EXPECT_TRUE(json.contains(R"("soundRouting":"screen")"));
    EXPECT_TRUE(json.contains(R"("soundRouting":"this-mac")"));
    auto again = decodeJson<ScreenSetup>(json);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, setup);
    // Equal setups must have equal hashes, or a lookup in a hash container would miss them.
    EXPECT_EQ(qHash(*again), qHash(setup));
}

// Unknown texts for role and routing fall back, and null flags or a null list count as absent. A
// value of the wrong JSON type, or a screen without identity or name, fails the whole read instead
// of dropping just that screen.
TEST(ScreenSetup, LenientOnlyWhereItMustBe)
{
    const struct
    {
        const char* name;
        const char* json;
        bool reads;
        // The kind and the path are compared only when reads is false. The path leads from the
        // outermost key to the value at fault, with list positions written as "Index 0".
        Kind kind = Kind::DataCorrupted;
        QStringList path = {};
    } cases[] = {
            {"unknown role and routing texts",
             R"({"screens":[{"identity":{"name":"A"},"role":"x","soundRouting":"x"}]})",
             true},
            {"null flags read as false", R"({"isChosen":null,"screens":null})", true},
            {"screen without identity",
             R"({"screens":[{"role":"audience"}]})",
             false,
             Kind::KeyNotFound,
             {u"screens"_s, u"Index 0"_s, u"identity"_s}},
            {"identity without name",
             R"({"screens":[{"identity":{"vendor":1}}]})",
             false,
             Kind::KeyNotFound,
             {u"screens"_s, u"Index 0"_s, u"identity"_s, u"name"_s}},
            {"role that is not text",
             R"({"screens":[{"identity":{"name":"A"},"role":1}]})",
             false,
             Kind::TypeMismatch,
             {u"screens"_s, u"Index 0"_s, u"role"_s}},
            {"routing that is not text",
             R"({"screens":[{"identity":{"name":"A"},"soundRouting":false}]})",
             false,
             Kind::TypeMismatch,
             {u"screens"_s, u"Index 0"_s, u"soundRouting"_s}},
            {"flag that is not a boolean",
             R"({"isChosen":"yes"})",
             false,
             Kind::TypeMismatch,
             {u"isChosen"_s}},
            {"screens that are not a list", R"({"screens":{}})", false, Kind::TypeMismatch, {u"screens"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = decodeText<ScreenSetup>(c.json);
        // ASSERT leaves the whole test, so one wrong outcome also skips the cases after it. That
        // is needed here, as error() below requires a failed result.
        ASSERT_EQ(result.has_value(), c.reads);
        if (!c.reads) {
            EXPECT_EQ(result.error().kind, c.kind) << describe(result.error()).toStdString();
            EXPECT_EQ(result.error().codingPath, c.path);
        }
    }
}

TEST(ScreenSetup, RoleAndRoutingReadLenientlyButRawValuesExactly)
{
    // Four texts give four roles: an unknown one becomes Audience in its place instead of being
    // dropped, so positions in the list are kept.
    EXPECT_EQ(
            decodeText<QList<ScreenRole>>(R"(["stageDisplay","audience","StageDisplay",""])").value(),
            (QList<ScreenRole>{
                    ScreenRole::StageDisplay,
                    ScreenRole::Audience,
                    ScreenRole::Audience,
                    ScreenRole::Audience}));
    // The exact lookup reports what the lenient reading hides: "StageDisplay" differs from the raw
    // text only in its first letter, reads as Audience above and is no value here.
    EXPECT_EQ(enumFromRawText<ScreenRole>(u"StageDisplay"), std::nullopt);
    EXPECT_EQ(
            decodeText<QList<SoundRouting>>(R"(["screen","this-mac","thisMac"])").value(),
            (QList<SoundRouting>{SoundRouting::Screen, SoundRouting::ThisMac, SoundRouting::ThisMac}));
    // The list above cannot show whether "thisMac" was recognised, because the fallback is ThisMac
    // as well. Only this lookup proves that the raw text is "this-mac" alone.
    EXPECT_EQ(settingsChoiceFromRawValue<SoundRouting>(u"thisMac"), std::nullopt);
    EXPECT_EQ(settingsChoiceFallback<SoundRouting>(), SoundRouting::ThisMac);
    // The leniency covers texts only; null or a number as a list element is still an error.
    EXPECT_FALSE(decodeText<QList<ScreenRole>>("[null]").has_value());
    EXPECT_FALSE(decodeText<QList<SoundRouting>>("[0]").has_value());
}

TEST(ScreenSetup, EmptinessIgnoresNetworkViewersOnly)
{
    ScreenSetup setup;
    // Sharing with network viewers does not make a setup count as filled, while a windowed
    // audience screen does.
    setup.networkViewersEnabled = true;
    EXPECT_TRUE(setup.isEmpty());
    setup.usesWindowedAudienceScreen = true;
    EXPECT_FALSE(setup.isEmpty());
    EXPECT_FALSE(setup.isChosen()) << "writing the flag directly leaves isChosen alone";

    // Calling remove() records a choice even when nothing matches. The setup then has no screens
    // but is no longer empty, since having chosen to use none differs from never having chosen.
    ScreenSetup chosen;
    chosen.remove(identity(u"Nobody"_s));
    EXPECT_TRUE(chosen.isChosen());
    EXPECT_FALSE(chosen.isEmpty());
    // In contrast to remove(), removeAll() also clears isChosen and so returns to the default
    // value.
    chosen.removeAll();
    EXPECT_EQ(chosen, ScreenSetup());
}

TEST(ScreenSetup, AssignReplacesTheEntryTheLookupFinds)
{
    // Both displays share vendor 1 and model 2, so only the serial numbers 3 and 4 keep them
    // apart.
    const DisplayDescriptor left = display(1, identity(u"Left"_s, 1, 2, 3));
    const DisplayDescriptor right = display(2, identity(u"Right"_s, 1, 2, 4));
    ScreenSetup setup;
    setup.assign(ScreenRole::Audience, left, SoundRouting::Screen);
    // Without a routing and without an earlier entry to take it from, the screen gets ThisMac, as
    // checked further down.
    setup.assign(ScreenRole::Audience, right, std::nullopt);
    EXPECT_TRUE(setup.isChosen());

    // Renamed since: found by vendor, model and serial; moves to the end and keeps its routing.
    DisplayDescriptor renamed = left;
    renamed.identity.name = u"Left again"_s;
    setup.assign(ScreenRole::Audience, renamed, std::nullopt);
    ASSERT_EQ(setup.screens().size(), 2);
    EXPECT_EQ(names(setup.screens()), (QStringList{u"Right"_s, u"Left again"_s}));
    EXPECT_EQ(setup.screens().at(1).soundRouting, SoundRouting::Screen);
    EXPECT_EQ(setup.screens().at(0).soundRouting, SoundRouting::ThisMac);
    // Assigning Left again moved it behind Right, so editing a screen can change which audience
    // screen is the main one.
    EXPECT_EQ(setup.mainAudienceScreen()->name(), u"Right");
    EXPECT_EQ(setup.role(renamed.identity), ScreenRole::Audience);
    EXPECT_EQ(setup.role(identity(u"Unknown"_s)), std::nullopt);
}

TEST(ScreenSetup, StageDisplayAndItsWindowExcludeEachOther)
{
    const DisplayDescriptor stage = display(3, u"Confidence"_s);
    ScreenSetup setup;
    // The order matters: the window is on first, so that assigning a real stage display has
    // something to turn off.
    setup.setWindowedStageDisplay(true);
    setup.assign(ScreenRole::StageDisplay, stage, std::nullopt);
    EXPECT_FALSE(setup.usesWindowedStageDisplay());
    EXPECT_EQ(setup.stageDisplayScreen()->name(), u"Confidence");

    // In the other direction the window drops the remembered stage display from the list; turning
    // the window off later has no entry to bring back.
    setup.setWindowedStageDisplay(true);
    EXPECT_TRUE(setup.usesWindowedStageDisplay());
    EXPECT_EQ(setup.stageDisplayScreen(), std::nullopt);
    EXPECT_TRUE(setup.screens().isEmpty());

    // The first call turns the window off again. The second pushes out Confidence although the
    // identities are unlike, because a setup holds at most one stage display.
    setup.assign(ScreenRole::StageDisplay, stage, std::nullopt);
    setup.assign(ScreenRole::StageDisplay, display(4, u"Other"_s), std::nullopt);
    EXPECT_EQ(names(setup.screens()), QStringList{u"Other"_s});
    setup.removeStageDisplay();
    EXPECT_TRUE(setup.screens().isEmpty());
    EXPECT_FALSE(setup.usesWindowedStageDisplay());
}

// A lookup goes by UUID, by vendor, model and serial together, or by name. The name is the weakest
// sign and does not count when the hardware details contradict it.
TEST(ScreenSetup, LookupTiers)
{
    // The serial number 0 leaves this screen to be found by its UUID or its name, while the other
    // one has full hardware numbers and no UUID.
    const DisplayIdentity uuidScreen = identity(u"Uuid"_s, 5, 6, 0, u"U1"_s);
    const DisplayIdentity serialScreen = identity(u"Serial"_s, 1, 2, 3);
    ScreenSetup setup({remembered(uuidScreen), remembered(serialScreen)}, false, false, false, false);

    const struct
    {
        const char* name;
        DisplayIdentity lookedUp;
        // Empty when no screen may be found. For example, the name "Serial" with serial number 4
        // finds nothing because 4 contradicts the remembered 3, yet the same name without numbers
        // finds the screen. Likewise, UUID U2 rules out the name "Uuid" only while both sides
        // carry model numbers.
        std::optional<QString> found;
    } cases[] = {
            {"exact", serialScreen, u"Serial"_s},
            {"same uuid, everything else new", identity(u"Renamed"_s, 7, 7, 7, u"U1"_s), u"Uuid"_s},
            {"same vendor, model and serial", identity(u"Renamed"_s, 1, 2, 3), u"Serial"_s},
            {"a serial conflict vetoes the name", identity(u"Serial"_s, 1, 2, 4), std::nullopt},
            {"alike by name alone", identity(u"Serial"_s), u"Serial"_s},
            {"different uuid with model numbers on both sides",
             identity(u"Uuid"_s, 5, 6, 0, u"U2"_s),
             std::nullopt},
            {"different uuid without model numbers", identity(u"Uuid"_s, 0, 0, 0, u"U2"_s), u"Uuid"_s},
            {"nothing alike", identity(u"Elsewhere"_s), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = setup.screen(c.lookedUp);
        // The found screen is reduced to an optional name, so that finding nothing can be compared
        // without dereferencing an empty result.
        EXPECT_EQ(found ? std::optional(found->name()) : std::nullopt, c.found);
    }
}

TEST(ScreenSetup, TwoAlikeScreensAreFoundByNeither)
{
    // Different hardware by model numbers and UUIDs, so the setup keeps both.
    const DisplayIdentity first = identity(u"Projector"_s, 1, 2, 0, u"X"_s);
    const DisplayIdentity second = identity(u"Projector"_s, 3, 4, 0, u"Y"_s);
    ScreenSetup setup({remembered(first), remembered(second)}, false, false, false, true);
    ASSERT_EQ(setup.screens().size(), 2);
    const DisplayDescriptor bare = display(9, u"Projector"_s);
    // With only a name to go by, both projectors fit equally well, and the lookup returns nothing
    // instead of picking the first.
    EXPECT_EQ(setup.screen(bare.identity), std::nullopt);

    // Edits rely on the same lookup, so an ambiguous identity removes neither screen, and
    // assigning it adds a third entry instead of replacing one.
    setup.remove(bare.identity);
    EXPECT_EQ(setup.screens().size(), 2);
    setup.assign(ScreenRole::Audience, bare, std::nullopt);
    EXPECT_EQ(setup.screens().size(), 3);
}

TEST(ScreenSetup, MakeMainAndMoveReorderAudienceScreens)
{
    const auto s = remembered(identity(u"S"_s), ScreenRole::StageDisplay);
    const auto a1 = remembered(identity(u"A1"_s, 1, 1, 1));
    const auto a2 = remembered(identity(u"A2"_s, 1, 1, 2));
    // The stage display comes first, so the results show whether an edit leaves it in place or
    // regroups the list.
    const ScreenSetup start({s, a1, a2}, false, false, false, false);

    ScreenSetup setup = start;
    // Only the audience screens change places among themselves here; S stays in front.
    setup.makeMain(a2.identity);
    EXPECT_EQ(names(setup.screens()), (QStringList{u"S"_s, u"A2"_s, u"A1"_s}));

    const struct
    {
        const char* name;
        qsizetype from;
        // Both positions count audience screens only, so 0 is A1, 1 is A2 and S has none. The
        // target may equal the count: moving 0 to 2 gives the same order as 0 to 1. A valid move
        // puts the audience screens before the stage display, even from 1 to 1, while a position
        // out of range leaves the list as it was.
        qsizetype to;
        QStringList order;
    } moves[] = {
            {"main to the end", 0, 2, {u"A2"_s, u"A1"_s, u"S"_s}},
            {"to the last place", 0, 1, {u"A2"_s, u"A1"_s, u"S"_s}},
            {"onto itself still regroups", 1, 1, {u"A1"_s, u"A2"_s, u"S"_s}},
            {"to beyond the end", 0, 3, {u"S"_s, u"A1"_s, u"A2"_s}},
            {"from beyond the end", 2, 0, {u"S"_s, u"A1"_s, u"A2"_s}},
            {"negative", -1, 0, {u"S"_s, u"A1"_s, u"A2"_s}},
    };
    for (const auto& c : moves) {
        SCOPED_TRACE(c.name);
        ScreenSetup moved = start;
        moved.moveAudienceScreen(c.from, c.to);
        EXPECT_EQ(names(moved.screens()), c.order);
        EXPECT_EQ(moved.isChosen(), start.isChosen());
    }

    ScreenSetup unchanged = start;
    // A stage display cannot become the main audience screen, and an unknown identity is ignored;
    // neither call may alter the setup.
    unchanged.makeMain(s.identity);
    unchanged.makeMain(identity(u"Nobody"_s));
    EXPECT_EQ(unchanged, start);
}

TEST(ScreenSetup, SoundRoutingAndWindowedAudienceEdits)
{
    const auto tv =
            remembered(identity(u"TV"_s, 0, 0, 0, u"U"_s), ScreenRole::Audience, DisplayConnection::AirPlay);
    ScreenSetup setup({tv}, false, false, false, false);
    // The UUID alone leads to the entry here, since the name has changed and the numbers are all
    // 0.
    setup.setSoundRouting(SoundRouting::Screen, identity(u"TV renamed"_s, 0, 0, 0, u"U"_s));
    EXPECT_EQ(setup.screens().at(0).soundRouting, SoundRouting::Screen);
    const ScreenSetup before = setup;
    // Without a matching screen nothing changes; the comparison covers the flags as well as the
    // list.
    setup.setSoundRouting(SoundRouting::ThisMac, identity(u"Elsewhere"_s));
    EXPECT_EQ(setup, before);

    ScreenSetup windowed;
    // The setter records a choice even when the value stays the same, which writing the field
    // directly does not do.
    windowed.setWindowedAudienceScreen(false);
    EXPECT_TRUE(windowed.isChosen());
    EXPECT_FALSE(windowed.usesWindowedAudienceScreen);
}

TEST(ScreenSetup, RefreshIdentitiesTakesTheMatchedDisplaysIdentity)
{
    const auto old =
            remembered(identity(u"Projector"_s, 1, 2, 3), ScreenRole::Audience, DisplayConnection::Unknown);
    const auto gone = remembered(identity(u"Gone"_s));
    ScreenSetup setup({old, gone}, false, false, false, false);

    // Shares vendor, model and serial with the old entry, so it matches despite its new name. It
    // also brings a UUID and a known connection to take over.
    DisplayDescriptor now = display(7, identity(u"Projector 2"_s, 1, 2, 3, u"U7"_s));
    const QList<ScreenMatch> matches = ScreenMatcher::match(setup, {now});
    setup.refreshIdentities(matches);
    ASSERT_EQ(setup.screens().size(), 2);
    EXPECT_EQ(setup.screens().at(0).identity, now.identity);
    EXPECT_EQ(setup.screens().at(0).connection, DisplayConnection::Wired);
    // A remembered screen without a matching display stays as it is, so unplugging a display does
    // not lose its entry.
    EXPECT_EQ(setup.screens().at(1), gone);

    // A match whose screen is no longer remembered changes nothing.
    const ScreenSetup before = setup;
    // Built by hand, because matching against this setup would not yield a screen it does not
    // hold.
    setup.refreshIdentities(
            {ScreenMatch{remembered(identity(u"Elsewhere"_s)), now, ScreenMatcher::Strength::Name}});
    EXPECT_EQ(setup, before);
}

} // namespace
} // namespace qm
