/*
 * Pins down the live state as a value: what it starts with, what its constructor takes, and how it
 * and its parts compare, hash and turn into text. The equality tests build a state or part, alter
 * it in one respect and expect both the comparison and, in many cases, the hash to notice. The raw
 * text test runs each table of strings through the enum lookup and the JSON decoder, and encodes
 * the known values back. Whoever adds a field or an enum case has to extend the matching table or
 * list here.
 */
#include "model/livestate/LiveState.h"

#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::stateOf;
using livestatetest::textSlide;

TEST(LiveState, StartsAsASessionBegins)
{
    // Kept in a variable because the state is later compared with this very presentation, slide
    // IDs included.
    const Presentation presentation = presentationOf({node(textSlide(u"Welcome"_s))});
    const LiveState state = stateOf(presentation);

    EXPECT_EQ(state.presentation, presentation);
    EXPECT_TRUE(state.phase.is<LivePhase::Idle>());
    EXPECT_EQ(state.operatorPosition, std::nullopt);
    EXPECT_EQ(state.hold, LiveHold::none());
    EXPECT_FALSE(state.isLeavingFreeze);
    // The message starts hidden and without text. The draft is a separate field that begins with
    // the same empty text and Banner style.
    EXPECT_EQ(state.message, (LiveMessage{u""_s, LiveMessage::Style::Banner, false, std::nullopt}));
    EXPECT_EQ(state.messageDraft, (MessageDraft{u""_s, LiveMessage::Style::Banner}));
    EXPECT_EQ(state.runOverlay, RunOverlay{});
    EXPECT_EQ(state.cue, std::nullopt);
    EXPECT_EQ(state.speakerTimer, SpeakerTimer::make(1500));
    // The line above has make on both sides and would pass even if make stored the length wrongly,
    // so the remainder is also checked as a plain number.
    EXPECT_EQ(state.speakerTimer.stoppedRemaining, 1500);
    EXPECT_TRUE(state.copyright.policy.showsSongCopyright);
    EXPECT_TRUE(state.copyright.policy.showsTranslationCopyright);
    EXPECT_EQ(state.copyright.policy.ccliLicenseNumber, u""_s);
    EXPECT_EQ(state.copyright.policy.position, AppSettings::CopyrightPosition::FirstSlide);
    EXPECT_EQ(state.copyright.credits, CopyrightCredits{});
    EXPECT_EQ(state.liveAdds, LiveAddMemory{});
    EXPECT_EQ(state.anchor, AnchorMemory{});
}

TEST(LiveState, ConstructorTakesElevenFieldsAndStartsBothMemoriesEmpty)
{
    // A position the presentation does not hold is taken as it is.
    const auto elsewhere = ModelID<Slide>::generate();
    const StageCue cue{u"Wrap up"_s, at(1), at(16)};
    CopyrightDisplay copyright;
    copyright.policy.position = AppSettings::CopyrightPosition::EverySlide;
    // From the phase on, each argument differs from what a fresh state starts with, so a dropped
    // one cannot pass for a default in the checks below.
    const LiveState state(
            presentationOf({node(textSlide(u"Welcome"_s))}),
            LivePhase::live(at(0)),
            elsewhere,
            LiveHold::logo(),
            true,
            LiveMessage{u"Park with care"_s, LiveMessage::Style::Bar, true, at(20)},
            MessageDraft{u"Draft"_s, LiveMessage::Style::CornerBadge},
            RunOverlay{{elsewhere}, {}, {}},
            cue,
            SpeakerTimer::make(600, u"Talk"_s),
            copyright);

    EXPECT_EQ(state.phase, LivePhase::live(at(0)));
    EXPECT_EQ(state.operatorPosition, elsewhere);
    EXPECT_EQ(state.hold, LiveHold::logo());
    EXPECT_TRUE(state.isLeavingFreeze);
    EXPECT_EQ(state.message.text, u"Park with care"_s);
    EXPECT_EQ(state.messageDraft.style, LiveMessage::Style::CornerBadge);
    // The overlay was built from three bare lists, and this confirms that the first one is the set
    // of skipped slides.
    EXPECT_TRUE(state.runOverlay.skippedSlideIDs.contains(elsewhere));
    EXPECT_EQ(state.cue, cue);
    EXPECT_EQ(state.speakerTimer.presetName, u"Talk"_s);
    EXPECT_EQ(state.copyright, copyright);
    // The constructor has no parameters for the two memories. Code that needs them filled assigns
    // the fields afterwards.
    EXPECT_EQ(state.liveAdds, LiveAddMemory{});
    EXPECT_EQ(state.anchor, AnchorMemory{});
}

TEST(LiveState, EqualityAndHashCoverEveryField)
{
    const Slide welcome = textSlide(u"Welcome"_s);
    const LiveState base = stateOf(presentationOf({node(welcome)}));
    const auto other = ModelID<Slide>::generate();

    // Compares with a copy, so equality has to go by value and not by object.
    EXPECT_EQ(base, LiveState(base));
    EXPECT_EQ(qHash(base), qHash(LiveState(base)));

    // Each row alters one thing in a copy of base. A field without a row could be left out of the
    // comparison or the hash and no test would notice, so new fields of the state or its parts
    // need a row of their own.
    const struct
    {
        const char* name;
        std::function<void(LiveState&)> change;
    } cases[] = {
            {"presentation name",
             [](LiveState& s) {
                 s.presentation.name = u"Evening"_s;
             }},
            {"presentation slide",
             [](LiveState& s) {
                 // std::get throws if the node holds something other than a slide. Node 0 was made
                 // from welcome, so the access holds. The change sits deep inside the presentation
                 // and must still reach the comparison and the hash.
                 std::get<Slide>(s.presentation.nodes[0].value).notes = u"Breathe"_s;
             }},
            {"phase",
             [](LiveState& s) {
                 s.phase = LivePhase::live(at(0));
             }},
            {"operator position",
             [&](LiveState& s) {
                 s.operatorPosition = welcome.id;
             }},
            {"hold",
             [](LiveState& s) {
                 s.hold = LiveHold::clearText();
             }},
            {"leaving a freeze",
             [](LiveState& s) {
                 s.isLeavingFreeze = true;
             }},
            {"message visibility",
             [](LiveState& s) {
                 s.message.isVisible = true;
             }},
            {"message auto-hide",
             [](LiveState& s) {
                 // The message stays hidden here: the moment counts in the comparison even when
                 // nothing is shown.
                 s.message.autoHideAt = at(5);
             }},
            {"draft",
             [](LiveState& s) {
                 s.messageDraft.text = u"Hello"_s;
             }},
            {"run overlay",
             [&](LiveState& s) {
                 s.runOverlay.unskippedSlideIDs.insert(other);
             }},
            {"cue",
             [](LiveState& s) {
                 s.cue = StageCue{u"Go"_s, at(0), std::nullopt};
             }},
            {"speaker timer preset name",
             [](LiveState& s) {
                 s.speakerTimer.presetName = u"Sermon"_s;
             }},
            {"copyright",
             [](LiveState& s) {
                 s.copyright.policy.ccliLicenseNumber = u"123"_s;
             }},
            {"live additions",
             [&](LiveState& s) {
                 s.liveAdds.addedSlideIDs.insert(other);
             }},
            {"live addition returns",
             [&](LiveState& s) {
                 // The slide is deliberately not put into addedSlideIDs as well, so a difference
                 // in the map alone has to be enough.
                 s.liveAdds.returns.insert(other, welcome.id);
             }},
            {"anchor return point",
             [&](LiveState& s) {
                 s.anchor.returnPointID = other;
             }},
            {"supporting slides",
             [&](LiveState& s) {
                 s.anchor.supportingSlideIDs.insert(other);
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState changed = base;
        c.change(changed);
        EXPECT_NE(changed, base);
        // Unequal values may share a hash by contract, so this asks for more than a hash table
        // needs. It is the check that reveals a field missing from qHash.
        EXPECT_NE(qHash(changed), qHash(base));
    }
}

TEST(LiveState, PartsCompareByCaseThenPayload)
{
    const FrozenFrame black{AudienceContent::black(), at(0)};
    EXPECT_EQ(LiveHold::freeze(black), LiveHold::freeze(black));
    // Both frames are black and differ only in their moment. The next line keeps the moment and
    // changes the content, so each half of the payload is shown to count.
    EXPECT_NE(LiveHold::freeze(black), LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(1)}));
    EXPECT_NE(LiveHold::freeze(black), LiveHold::freeze(FrozenFrame{AudienceContent::logo(), at(0)}));
    // Neither hold is given a payload, so the case itself has to enter the hash.
    EXPECT_NE(qHash(LiveHold::blank()), qHash(LiveHold::logo()));

    EXPECT_EQ(LivePhase::idle(), LivePhase::idle());
    EXPECT_NE(LivePhase::live(at(0)), LivePhase::live(at(1)));
    // Compared with a second countdown below that differs only in 60 against 61, so equality has
    // to look inside the countdown and not stop at the phase.
    const CountdownState counting = countdown(0, 60, CountdownState::AtZero::GoLive);
    EXPECT_EQ(LivePhase::countdown(counting), LivePhase::countdown(counting));
    EXPECT_NE(
            LivePhase::countdown(counting),
            LivePhase::countdown(countdown(0, 61, CountdownState::AtZero::GoLive)));
    EXPECT_EQ(qHash(LivePhase::countdown(counting)), qHash(LivePhase::countdown(counting)));

    // An absent auto-hide moment never equals a present one.
    const LiveMessage shown{u"Welcome"_s, LiveMessage::Style::Banner, true, std::nullopt};
    LiveMessage hiding = shown;
    hiding.autoHideAt = at(10);
    EXPECT_NE(shown, hiding);
    EXPECT_NE(qHash(shown), qHash(hiding));

    const auto slideID = ModelID<Slide>::generate();
    EXPECT_NE((AnchorMemory{slideID, {}}), AnchorMemory{});
    // The two sets are built separately and match by content.
    EXPECT_EQ((AnchorMemory{std::nullopt, {slideID}}), (AnchorMemory{std::nullopt, {slideID}}));
    // The same ID is the return point on one side and a supporting slide on the other. A hash that
    // mixed in the IDs without regard to their field could not tell them apart.
    EXPECT_NE(qHash(AnchorMemory{slideID, {}}), qHash(AnchorMemory{std::nullopt, {slideID}}));
}

TEST(LiveState, HoldKindsAndWhatEachHoldHides)
{
    // Blank and logo hide the message, while a freeze and cleared text let it through. Having no
    // hold is a case of LiveHold but not a HoldKind, so its kind is std::nullopt.
    const struct
    {
        const char* name;
        LiveHold hold;
        std::optional<HoldKind> kind;
        bool hidesMessage;
    } cases[] = {
            {"none", LiveHold::none(), std::nullopt, false},
            {"blank", LiveHold::blank(), HoldKind::Blank, true},
            {"logo", LiveHold::logo(), HoldKind::Logo, true},
            {"freeze",
             LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(0)}),
             HoldKind::Freeze,
             false},
            {"clear text", LiveHold::clearText(), HoldKind::ClearText, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.hold.kind(), c.kind);
        EXPECT_EQ(c.hold.hidesMessage(), c.hidesMessage);
    }
}

TEST(LiveState, RawTextsOfHoldKindsAndMessageStyles)
{
    // Comparing whole arrays fixes the order and the number of kinds, so adding or moving one
    // means changing this list too.
    EXPECT_EQ(
            allHoldKinds(),
            (std::array{HoldKind::Blank, HoldKind::Logo, HoldKind::Freeze, HoldKind::ClearText}));
    EXPECT_EQ(
            LiveMessage::allStyles(),
            (std::array{
                    LiveMessage::Style::Banner,
                    LiveMessage::Style::Bar,
                    LiveMessage::Style::CornerBadge}));

    // The unknown texts are near misses. They show that upper and lower case count, that "none"
    // names no kind even though a hold can be none, and that an empty text is refused.
    const struct
    {
        QString text;
        std::optional<HoldKind> kind;
    } holdCases[] = {
            {u"blank"_s, HoldKind::Blank},
            {u"logo"_s, HoldKind::Logo},
            {u"freeze"_s, HoldKind::Freeze},
            {u"clearText"_s, HoldKind::ClearText},
            {u"ClearText"_s, std::nullopt},
            {u"cleartext"_s, std::nullopt},
            {u"Blank"_s, std::nullopt},
            {u"none"_s, std::nullopt},
            {u""_s, std::nullopt},
    };
    for (const auto& c : holdCases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(enumFromRawText<HoldKind>(c.text), c.kind);
        const auto decoded = decodeJsonValue<HoldKind>(QJsonValue(c.text));
        // A known text has to survive both directions, from JSON to the kind and back to the same
        // string.
        if (c.kind) {
            EXPECT_EQ(decoded, *c.kind);
            EXPECT_EQ(encodeJsonValue(*c.kind), QJsonValue(c.text));
        } else {
            // The error may be read only when there is no value, so this has to be an ASSERT: it
            // ends the test before the next line if decoding succeeded.
            ASSERT_FALSE(decoded.has_value());
            // A string with an unknown text counts as corrupted data. A JSON number fails earlier,
            // on its type, and gives the different error checked at the end of this test.
            EXPECT_EQ(decoded.error().kind, DecodingError::Kind::DataCorrupted);
        }
    }

    // The texts "ban" and "corner" are beginnings of valid ones, so the lookup has to match the
    // whole text and not a prefix.
    const struct
    {
        QString text;
        std::optional<LiveMessage::Style> style;
    } styleCases[] = {
            {u"banner"_s, LiveMessage::Style::Banner},
            {u"bar"_s, LiveMessage::Style::Bar},
            {u"cornerBadge"_s, LiveMessage::Style::CornerBadge},
            {u"corner"_s, std::nullopt},
            {u"ban"_s, std::nullopt},
            {u"cornerbadge"_s, std::nullopt},
            {u"Banner"_s, std::nullopt},
    };
    for (const auto& c : styleCases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(enumFromRawText<LiveMessage::Style>(c.text), c.style);
        const auto decoded = decodeJsonValue<LiveMessage::Style>(QJsonValue(c.text));
        // Checks first that decoding and the table agree on whether there is a style at all, which
        // also covers the unknown texts that skip the block below.
        EXPECT_EQ(decoded.has_value(), c.style.has_value());
        if (c.style) {
            EXPECT_EQ(*decoded, *c.style);
            EXPECT_EQ(encodeJsonValue(*c.style), QJsonValue(c.text));
        }
    }
    // Only a string is a raw text.
    EXPECT_EQ(decodeJsonValue<HoldKind>(QJsonValue(3)).error().kind, DecodingError::Kind::TypeMismatch);
}

} // namespace
} // namespace qm
