/*
 * Checks the state of a five-step checklist, which events turn into new values, and its JSON form.
 * The state tests fold a list of events over a fresh state and compare the stored fields with the
 * answers derived from them. The JSON tests build their expected states with the same fold, so
 * they rely on the event rules holding. Reading tolerates absent, null and unknown content, but a
 * value of the wrong type is an error that carries its path.
 */
#include "model/settings/GettingStarted.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Event = GettingStarted::Event;
using Step = GettingStarted::Step;
using Kind = DecodingError::Kind;

// Folds the events in order, starting from the fresh state, so an empty list gives the fresh state
// itself. The result has to be assigned back because the member function returns a new value and
// leaves its object unchanged.
GettingStarted applying(const QList<Event>& events)
{
    GettingStarted state = GettingStarted::fresh();
    for (Event event : events) {
        state = state.applying(event);
    }
    return state;
}

TEST(GettingStarted, StepsInChecklistOrderWithTitles)
{
    const struct
    {
        Step step;
        // This text is also what the "completed" array holds in JSON. A step whose text changed
        // would count as unknown in data written earlier and be skipped on reading.
        const char* raw;
        QString title;
    } steps[] = {
            {Step::CreatePresentation, "createPresentation", u"Create a presentation"_s},
            {Step::AddSong, "addSong", u"Add a song"_s},
            {Step::AddScripture, "addScripture", u"Add scripture"_s},
            {Step::ChooseScreens, "chooseScreens", u"Choose your screens"_s},
            {Step::GoLive, "goLive", u"Go Live"_s},
    };
    const auto all = GettingStarted::allSteps();
    // The loop reads steps with indexes taken from all, so the sizes must agree first.
    ASSERT_EQ(all.size(), std::size(steps));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(steps[i].raw);
        EXPECT_EQ(all[i], steps[i].step);
        EXPECT_EQ(rawText(steps[i].step), QLatin1StringView(steps[i].raw));
        EXPECT_EQ(GettingStarted::title(steps[i].step), steps[i].title);
    }
}

TEST(GettingStarted, EventsMarkStepsAndFlags)
{
    const struct
    {
        const char* name;
        QList<Event> events;
        QSet<Step> completed;
        // Dismissed and StarterTagsOffered set only their flags; neither completes a step.
        bool dismissed;
        bool offered;
        // The first unfinished step in checklist order, not the one after the latest event. With
        // the presentation opened and scripture added it is AddSong, the gap between them; with
        // all five done there is none.
        std::optional<Step> current;
        // Counts distinct finished steps, so adding a song twice still gives "1 of 5".
        QString progress;
        // Turns false in two ways: all five steps are done, or the checklist was dismissed.
        // Dismissing leaves the current step and the progress text as they were.
        bool showing;
    } cases[] = {
            {"fresh", {}, {}, false, false, Step::CreatePresentation, u"0 of 5"_s, true},
            {"went live first",
             {Event::WentLive},
             {Step::GoLive},
             false,
             false,
             Step::CreatePresentation,
             u"1 of 5"_s,
             true},
            {"later step done early is skipped",
             {Event::PresentationOpened, Event::ScriptureAdded},
             {Step::CreatePresentation, Step::AddScripture},
             false,
             false,
             Step::AddSong,
             u"2 of 5"_s,
             true},
            {"all five",
             {Event::WentLive,
              Event::ScreensChosen,
              Event::ScriptureAdded,
              Event::SongAdded,
              Event::PresentationOpened},
             {Step::CreatePresentation, Step::AddSong, Step::AddScripture, Step::ChooseScreens, Step::GoLive},
             false,
             false,
             std::nullopt,
             u"5 of 5"_s,
             false},
            {"dismissed with steps left",
             {Event::SongAdded, Event::Dismissed},
             {Step::AddSong},
             true,
             false,
             Step::CreatePresentation,
             u"1 of 5"_s,
             false},
            {"starter tags offered",
             {Event::StarterTagsOffered},
             {},
             false,
             true,
             Step::CreatePresentation,
             u"0 of 5"_s,
             true},
            {"repeated events",
             {Event::SongAdded, Event::SongAdded, Event::Dismissed, Event::Dismissed},
             {Step::AddSong},
             true,
             false,
             Step::CreatePresentation,
             u"1 of 5"_s,
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GettingStarted state = applying(c.events);
        EXPECT_EQ(state.completed, c.completed);
        EXPECT_EQ(state.isDismissed, c.dismissed);
        EXPECT_EQ(state.hasOfferedStarterTags, c.offered);
        EXPECT_EQ(state.currentStep(), c.current);
        EXPECT_EQ(state.progress(), c.progress);
        EXPECT_EQ(state.isShowing(), c.showing);
        // Walks all the steps, so isDone must also answer false for the unfinished ones.
        for (Step step : GettingStarted::allSteps()) {
            EXPECT_EQ(state.isDone(step), c.completed.contains(step));
        }
    }
}

TEST(GettingStarted, ApplyingLeavesTheValueAlone)
{
    const GettingStarted fresh = GettingStarted::fresh();
    const GettingStarted once = fresh.applying(Event::SongAdded);
    // fresh still equals a default-built value after applying was called on it, so the call
    // changed only the value it returned.
    EXPECT_EQ(fresh, GettingStarted());
    EXPECT_NE(once, fresh);
    // A step that is already done makes a repeated event a no-op, down to full equality.
    EXPECT_EQ(once.applying(Event::SongAdded), once);
}

TEST(GettingStarted, JsonIsWrittenInChecklistOrderAndReadLeniently)
{
    // WentLive comes before SongAdded here, yet "addSong" must be written first. The steps are
    // compared as a QSet, which has no dependable iteration order, so the writer has to impose
    // checklist order to give the same bytes for the same state.
    const GettingStarted state = applying({Event::WentLive, Event::SongAdded, Event::StarterTagsOffered});
    EXPECT_EQ(
            encodeJson(state, JsonFormat::Compact).value(),
            QByteArray(
                    R"({"completed":["addSong","goLive"],"hasOfferedStarterTags":true,"isDismissed":false})"));
    // A fresh state still writes all three keys, with an empty array and false flags, instead of
    // leaving defaults out.
    EXPECT_EQ(
            encodeJson(GettingStarted::fresh(), JsonFormat::Compact).value(),
            QByteArray(R"({"completed":[],"hasOfferedStarterTags":false,"isDismissed":false})"));

    const struct
    {
        const char* name;
        const char* json;
        // Unknown steps are dropped one at a time: "goLive" and "addSong" both survive with
        // "exportVideo" between them. A null member counts as absent and does not stop the members
        // beside it from being read.
        GettingStarted expected;
    } cases[] = {
            {"empty object", "{}", GettingStarted::fresh()},
            {"unknown step skipped",
             R"({"completed":["goLive","exportVideo","addSong"]})",
             applying({Event::SongAdded, Event::WentLive})},
            {"duplicates collapse",
             R"({"completed":["addSong","addSong"],"isDismissed":true})",
             applying({Event::SongAdded, Event::Dismissed})},
            {"nulls are defaults",
             R"({"completed":null,"isDismissed":null,"hasOfferedStarterTags":true})",
             applying({Event::StarterTagsOffered})},
            {"unknown key", R"({"version":2})", GettingStarted::fresh()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<GettingStarted>(QByteArray(c.json));
        // Must stop here on failure, since the lines below dereference the result.
        ASSERT_TRUE(read.has_value()) << describe(read.error()).toStdString();
        EXPECT_EQ(*read, c.expected);
        // Writing the leniently read state and reading it again must lose nothing.
        EXPECT_EQ(decodeJson<GettingStarted>(encodeJson(*read).value()), *read);
    }
}

TEST(GettingStarted, WrongTypesFail)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        // Keys and array positions from the root down to the bad value. The 3 in ["addSong",3]
        // sits at zero-based position 1, hence "Index 1" under "completed"; a wrong root value
        // gives an empty path. Unknown text in that array is skipped, but an element that is not
        // text fails the whole read.
        QStringList path;
    } cases[] = {
            {"completed not an array", R"({"completed":"addSong"})", Kind::TypeMismatch, {u"completed"_s}},
            {"step not text",
             R"({"completed":["addSong",3]})",
             Kind::TypeMismatch,
             {u"completed"_s, u"Index 1"_s}},
            {"flag not a boolean", R"({"isDismissed":"yes"})", Kind::TypeMismatch, {u"isDismissed"_s}},
            {"not an object", "[]", Kind::TypeMismatch, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<GettingStarted>(QByteArray(c.json));
        // error() may be read only when no value is held, so a successful read has to end the test
        // here.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_EQ(read.error().codingPath, c.path);
    }
}

} // namespace
} // namespace qm
