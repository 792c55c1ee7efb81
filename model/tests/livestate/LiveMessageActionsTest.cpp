/*
 * Covers the life of the message shown to the audience, and the draft kept apart from it. Showing
 * needs a countdown or live phase and a text that isn't empty, while hiding and drafting work in
 * every phase. Auto-hide takes two steps: showMessage stores a moment computed from the span, and
 * a later tick at or after that moment hides the message. Nothing disappears without such a tick
 * or a hide action.
 */
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::stateOf;
using livestatetest::textSlide;
using Style = LiveMessage::Style;

// One state for each phase, all around the same slide, so the tests can run the same action in
// each of them.
class LiveMessageActionsTest : public ::testing::Test
{
protected:
    LiveMessageActionsTest()
    {
        idle = stateOf(presentationOf({node(a)}));
        // Copied from the idle state so that the two differ in their phase alone.
        counting = idle;
        counting.phase = LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive));
        live = liveStateOf(presentationOf({node(a)}), a.id);
    }

    Slide a = textSlide(u"A"_s);
    LiveState idle;
    LiveState counting;
    LiveState live;
};

TEST_F(LiveMessageActionsTest, ShowMessageWhileCountingDownOrLive)
{
    const struct
    {
        const char* name;
        LiveState before;
        QString text;
        // Only a truly empty text is refused. Three spaces are shown, as the text isn't trimmed
        // first.
        bool shows;
    } cases[] = {
            {"idle", idle, u"Park with care"_s, false},
            {"countdown", counting, u"Park with care"_s, true},
            {"live", live, u"Park with care"_s, true},
            {"live, spaces count as text", live, u"   "_s, true},
            {"live, empty text", live, u""_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = c.before;
        // Differs from the new message in text, style and auto-hide moment, so both a partial
        // replacement and a refused one that still changed something would fail.
        before.message = LiveMessage{u"Earlier"_s, Style::Banner, true, at(3)};
        const LiveState after =
                LiveReducer::reduce(before, LiveAction::showMessage(c.text, Style::Bar, at(0), std::nullopt));
        LiveState expected = before;
        if (c.shows) {
            // The message on screen is replaced whole, its auto-hide moment included.
            expected.message = LiveMessage{c.text, Style::Bar, true, std::nullopt};
        }
        EXPECT_EQ(after, expected);
        // Showing a text doesn't store it as the draft.
        EXPECT_EQ(after.messageDraft, before.messageDraft);
    }
}

TEST_F(LiveMessageActionsTest, AutoHideAfterAnySpan)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double seconds;
        // Whether a tick at 10 has hidden the message. The next field asks the same of a tick at
        // 1e9, which tells a moment far in the future from one that has already come.
        bool hiddenAtTen;
        bool hiddenFarAhead;
    } cases[] = {
            {"ten seconds", 10, true, true},
            {"zero", 0, true, true},
            {"negative", -5, true, true},
            {"not a number counts as none", std::numeric_limits<double>::quiet_NaN(), true, true},
            {"huge", 1e300, false, false},
            {"infinite", infinity, false, false},
            {"minus infinity", -infinity, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = live.applying(LiveAction::showMessage(u"Hi"_s, Style::Banner, at(0), c.seconds));
        // Each span given leaves a moment behind, the infinite ones and the one that is not a
        // number included. Only an absent span means no auto-hide.
        ASSERT_TRUE(state.message.autoHideAt.has_value());
        // A span of zero or less still shows the message first. With -5 it is due at once, but
        // stays visible until a tick arrives.
        EXPECT_TRUE(state.message.isVisible);
        // applying returns a new state, so this tick and the next both start from the message as
        // first shown.
        EXPECT_EQ(!state.applying(LiveAction::tick(at(10))).message.isVisible, c.hiddenAtTen);
        EXPECT_EQ(!state.applying(LiveAction::tick(at(1e9))).message.isVisible, c.hiddenFarAhead);
    }

    // Ten seconds: hidden from exactly then on.
    const LiveState shown = live.applying(LiveAction::showMessage(u"Hi"_s, Style::Banner, at(0), 10));
    EXPECT_EQ(shown.message.autoHideAt, at(10));
    EXPECT_TRUE(shown.applying(LiveAction::tick(at(9.9))).message.isVisible);
    EXPECT_FALSE(shown.applying(LiveAction::tick(at(10))).message.isVisible);
    // Without a span it stays.
    const LiveState staying =
            live.applying(LiveAction::showMessage(u"Hi"_s, Style::Banner, at(0), std::nullopt));
    EXPECT_TRUE(staying.applying(LiveAction::tick(at(1e6))).message.isVisible);
}

TEST_F(LiveMessageActionsTest, HideMessageInEveryPhase)
{
    // Taken by value because the loop body gives each state its own message.
    for (LiveState before : {idle, counting, live}) {
        SCOPED_TRACE(before.phase.value.index());
        before.message = LiveMessage{u"Welcome"_s, Style::CornerBadge, true, at(30)};
        const LiveState after = LiveReducer::reduce(before, LiveAction::hideMessage());
        LiveState expected = before;
        // Text and style survive hiding; only the visibility and the moment change.
        expected.message = LiveMessage{u"Welcome"_s, Style::CornerBadge, false, std::nullopt};
        EXPECT_EQ(after, expected);

        // With nothing showing it still drops an auto-hide moment.
        LiveState hidden = before;
        hidden.message = LiveMessage{u"Welcome"_s, Style::Banner, false, at(30)};
        EXPECT_EQ(LiveReducer::reduce(hidden, LiveAction::hideMessage()).message.autoHideAt, std::nullopt);
    }
}

TEST_F(LiveMessageActionsTest, SetMessageOnlyKeepsTheDraft)
{
    for (const LiveState& before : {idle, counting, live}) {
        SCOPED_TRACE(before.phase.value.index());
        // The empty text is accepted as a draft, though showMessage refuses it.
        for (const QString& text : {u"Coffee after the service"_s, u""_s}) {
            const LiveState after = LiveReducer::reduce(before, LiveAction::setMessage(text, Style::Bar));
            LiveState expected = before;
            // The message on screen is left as it is, in every phase.
            expected.messageDraft = MessageDraft{text, Style::Bar};
            EXPECT_EQ(after, expected);
        }
    }
}

} // namespace
} // namespace qm
