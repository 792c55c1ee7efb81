/*
 * Checks how a StageFrame and the stage display settings combine into the StageScreen to be drawn.
 * Tests start from liveFrame, a complete live state, change the fields they are about, and read
 * the resulting zones: centre, heading, next, notes, clock, timer and cue. The phase comes first,
 * since it decides whether holds and slide zones count. The last two tests cover the text
 * functions for the clock and the age of a cue, which take their moments as arguments.
 */
#include "model/stage/StageScreen.h"

#include "model/content/TextContent.h"
#include "model/livestate/StageFrame.h"
#include "model/timers/Calendar.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// A fixed UTC moment that phases, the countdown and cue ages are measured from, so results do not
// depend on when the tests run.
const QDateTime base(QDate(2024, 5, 12), QTime(9, 0), Qt::UTC);

// Fills the resolved slide directly, without a presentation. The footer stays empty and each call
// makes a new id.
ResolvedSlide textSlide(const QString& heading, const QString& body, const QString& notes = {})
{
    ResolvedSlide resolved;
    resolved.slide.id = ModelID<Slide>::generate();
    resolved.slide.content = SlideContent::text(TextContent{heading, body, {}, std::nullopt});
    resolved.slide.notes = notes;
    return resolved;
}

// The untidy white space is deliberate input: the notes must come out as "Smile", and the next
// slide's body starts with two empty lines that must be skipped. Both group names are equal, so
// the next label leaves the group out unless a test changes one.
StageFrame liveFrame()
{
    StageFrame frame;
    frame.phase = LivePhase::live(base);
    frame.current = textSlide(u"Welcome"_s, u"Good morning\nand welcome"_s, u"  \n Smile \n"_s);
    frame.upNext = textSlide(u"Notices"_s, u"\n\nCoffee after"_s);
    frame.currentGroupName = u"Opening"_s;
    frame.upNextGroupName = u"Opening"_s;
    return frame;
}

// For a blanked audience the setting chooses one of two results: a dark stage without an
// indicator, or a lit stage with the notice. The logo row also asks for BlankStage but stays lit,
// so the setting applies to Blank alone. Clearing text gives no indicator, and in the idle phase a
// hold has no effect.
TEST(StageScreenTest, HoldsDecideDarknessAndIndicatorOnlyWhileLive)
{
    using Blank = AppSettings::StageBlankBehavior;
    const struct
    {
        const char* name;
        LivePhase phase;
        std::optional<HoldKind> hold;
        Blank whenBlanked;
        bool isDark;
        std::optional<QString> indicator;
    } cases[] = {
            {"live, no hold", LivePhase::live(base), std::nullopt, Blank::ShowNotice, false, std::nullopt},
            {"blank, stage blanks", LivePhase::live(base), HoldKind::Blank, Blank::BlankStage, true, std::nullopt},
            {"blank, notice", LivePhase::live(base), HoldKind::Blank, Blank::ShowNotice, false, u"AUDIENCE BLANKED"_s},
            {"logo", LivePhase::live(base), HoldKind::Logo, Blank::BlankStage, false, u"AUDIENCE: LOGO"_s},
            {"freeze", LivePhase::live(base), HoldKind::Freeze, Blank::ShowNotice, false, u"AUDIENCE FROZEN"_s},
            {"clear text", LivePhase::live(base), HoldKind::ClearText, Blank::ShowNotice, false, std::nullopt},
            {"idle, blank", LivePhase::idle(), HoldKind::Blank, Blank::BlankStage, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StageFrame frame = liveFrame();
        frame.phase = c.phase;
        frame.audienceHold = c.hold;
        AppSettings::StageDisplay settings;
        settings.whenAudienceBlanked = c.whenBlanked;
        const StageScreen screen = StageScreen::of(frame, settings);
        EXPECT_EQ(screen.isDark, c.isDark);
        EXPECT_EQ(screen.indicator, c.indicator);
    }
}

// Darkness is only a flag on the screen. The zones are still computed, so whoever draws the screen
// must look at isDark and cannot take filled zones as a sign that the stage is lit.
TEST(StageScreenTest, DarkStageStillFillsEveryZone)
{
    StageFrame frame = liveFrame();
    frame.audienceHold = HoldKind::Blank;
    AppSettings::StageDisplay settings;
    settings.whenAudienceBlanked = AppSettings::StageBlankBehavior::BlankStage;
    const StageScreen screen = StageScreen::of(frame, settings);
    EXPECT_TRUE(screen.isDark);
    EXPECT_EQ(screen.heading, u"Opening \u00B7 Welcome"_s);
    ASSERT_TRUE(screen.next);
    EXPECT_EQ(screen.next->label(), u"Next \u00B7 Notices"_s);
    ASSERT_TRUE(screen.next->as<StageScreen::Next::Text>());
    // The preview is the first body line with content. The slide's heading is not repeated here
    // because the label already carries it.
    EXPECT_EQ(screen.next->as<StageScreen::Next::Text>()->line, u"Coffee after"_s);
    EXPECT_EQ(screen.notes, u"Smile"_s);
    ASSERT_TRUE(screen.center.as<StageScreen::Center::Now>());
    EXPECT_EQ(screen.center.as<StageScreen::Center::Now>()->now.slideID, frame.current->slide.id);
}

// The frame still holds a current and a next slide, yet the countdown leaves heading, next, notes
// and song map empty and ignores the hold. Clock, timer, cue, background and lyric scale do not
// depend on the phase being live.
TEST(StageScreenTest, CountdownShowsTheCountdownAndNoSlideZones)
{
    StageFrame frame = liveFrame();
    // Runs for 300 seconds from base. The same object is compared with the centre state later, so
    // the state has to pass through unchanged.
    const CountdownState countdown(base, base.addSecs(300), CountdownState::AtZero::GoLive, std::nullopt,
                                   std::nullopt, AnnouncementLoop{});
    frame.phase = LivePhase::countdown(countdown);
    frame.audienceHold = HoldKind::Blank;
    frame.cue = StageCue::sending(u"Stand by"_s, base, std::nullopt);
    AppSettings::StageDisplay settings;
    settings.backgroundHex = u"#102030"_s;
    settings.lyricSize = AppSettings::StageLyricSize::ExtraLarge;
    const StageScreen screen = StageScreen::of(frame, settings);
    EXPECT_FALSE(screen.isDark);
    EXPECT_FALSE(screen.indicator);
    ASSERT_TRUE(screen.center.as<StageScreen::Center::Countdown>());
    EXPECT_EQ(screen.center.as<StageScreen::Center::Countdown>()->state, countdown);
    EXPECT_FALSE(screen.heading);
    EXPECT_FALSE(screen.next);
    EXPECT_FALSE(screen.notes);
    EXPECT_FALSE(screen.songMap);
    EXPECT_EQ(screen.clock, AppSettings::ClockStyle::TwelveHour);
    EXPECT_TRUE(screen.timer);
    EXPECT_EQ(screen.cue, frame.cue);
    // The configured hex colour is expected at full opacity.
    EXPECT_EQ(screen.background, RGBAColor::fromHex(u"#102030", 1.0));
    EXPECT_EQ(screen.lyricScale, 1.4);
}

// Idle has a centre of its own, but being live without a slide still gives the Now centre, with no
// id and no lines.
TEST(StageScreenTest, IdleAndLiveWithoutSlide)
{
    StageFrame idle = liveFrame();
    idle.phase = LivePhase::idle();
    EXPECT_TRUE(StageScreen::of(idle, {}).center.as<StageScreen::Center::Idle>());

    StageFrame empty = liveFrame();
    empty.current.reset();
    const StageScreen screen = StageScreen::of(empty, {});
    ASSERT_TRUE(screen.center.as<StageScreen::Center::Now>());
    EXPECT_FALSE(screen.center.as<StageScreen::Center::Now>()->now.slideID);
    EXPECT_TRUE(screen.center.as<StageScreen::Center::Now>()->now.lines.isEmpty());
    EXPECT_FALSE(screen.heading);
    // The frame still has a next slide at this point; without a current one it is not announced.
    EXPECT_FALSE(screen.next);
}

TEST(StageScreenTest, LabelsNameTheGroupOnlyWhereItHelps)
{
    const struct
    {
        const char* name;
        std::optional<QString> currentGroup;
        std::optional<QString> nextGroup;
        QString heading;
        QString nextLabel;
    } cases[] = {
            {"same group", u"Opening"_s, u"Opening"_s, u"Opening \u00B7 Welcome"_s, u"Next \u00B7 Notices"_s},
            {"other group", u"Opening"_s, u"Sermon"_s, u"Opening \u00B7 Welcome"_s,
             u"Next \u00B7 Sermon \u00B7 Notices"_s},
            {"current loose", std::nullopt, u"Sermon"_s, u"Welcome"_s, u"Next \u00B7 Sermon \u00B7 Notices"_s},
            {"next loose", u"Opening"_s, std::nullopt, u"Opening \u00B7 Welcome"_s, u"Next \u00B7 Notices"_s},
            {"empty current name", u""_s, u"Sermon"_s, u"Welcome"_s, u"Next \u00B7 Sermon \u00B7 Notices"_s},
            {"empty next name", u"Opening"_s, u""_s, u"Opening \u00B7 Welcome"_s, u"Next \u00B7  \u00B7 Notices"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StageFrame frame = liveFrame();
        frame.currentGroupName = c.currentGroup;
        frame.upNextGroupName = c.nextGroup;
        const StageScreen screen = StageScreen::of(frame, {});
        EXPECT_EQ(screen.heading, c.heading);
        ASSERT_TRUE(screen.next);
        EXPECT_EQ(screen.next->label(), c.nextLabel);
    }
}

// The steps share one frame and one settings object, so each builds on the changes before it and
// their order matters.
TEST(StageScreenTest, SettingsTurnZonesOff)
{
    StageFrame frame = liveFrame();
    frame.speakerTimer.presetName = u"Sermon"_s;
    AppSettings::StageDisplay settings;
    StageScreen screen = StageScreen::of(frame, settings);
    ASSERT_TRUE(screen.timer);
    EXPECT_EQ(screen.timer->label, u"Sermon \u00B7 remaining"_s);
    EXPECT_EQ(screen.timer->timer, frame.speakerTimer);

    // With a preset name the label is that name plus "remaining"; without one it falls back to a
    // general label.
    frame.speakerTimer.presetName.reset();
    EXPECT_EQ(StageScreen::of(frame, settings).timer->label, u"Speaker timer"_s);

    settings.nextShows = AppSettings::StageNextStyle::Thumbnail;
    screen = StageScreen::of(frame, settings);
    ASSERT_TRUE(screen.next);
    ASSERT_TRUE(screen.next->as<StageScreen::Next::Thumbnail>());
    // The thumbnail carries the entire resolved slide, unlike the text style, which carries a
    // single line.
    EXPECT_EQ(screen.next->as<StageScreen::Next::Thumbnail>()->slide, *frame.upNext);

    // Thumbnail style is still selected from the step above, so this shows that switching the zone
    // off wins over its style.
    settings.showsNext = false;
    settings.showsClock = false;
    settings.showsSpeakerTimer = false;
    settings.showsSlideNotes = false;
    // Text that is not a hex colour must give no background at all, not a default colour.
    settings.backgroundHex = u"zz"_s;
    screen = StageScreen::of(frame, settings);
    EXPECT_FALSE(screen.next);
    EXPECT_FALSE(screen.clock);
    EXPECT_FALSE(screen.timer);
    EXPECT_FALSE(screen.notes);
    EXPECT_FALSE(screen.background);
    EXPECT_EQ(screen.lyricScale, 1.0);
}

// The line separator U+2028 counts as white space too, so trimming leaves nothing and the zone is
// absent, not an empty string.
TEST(StageScreenTest, NotesOfOnlyWhiteSpaceAreNone)
{
    StageFrame frame = liveFrame();
    frame.current->slide.notes = u" \n\t\u2028 "_s;
    EXPECT_FALSE(StageScreen::of(frame, {}).notes);
}

// The twelve-hour style shows midnight as 12, has no leading zero on the hour and adds no morning
// or afternoon mark: 13:07:05 becomes 1:07:05. The other style keeps two digits for the hour. One
// second before midnight must fall back to 23:59:59 of the day before.
TEST(StageScreenTest, ClockText)
{
    const Calendar calendar{QTimeZone("Europe/London"), QLocale(QLocale::English)};
    const QDateTime january(QDate(2024, 1, 10), QTime(0, 0), Qt::UTC); // London is on UTC
    const struct
    {
        QDateTime moment;
        AppSettings::ClockStyle style;
        QString text;
    } cases[] = {
            {january.addSecs(5 * 60 + 9), AppSettings::ClockStyle::TwelveHour, u"12:05:09"_s},
            {january.addSecs(5 * 60 + 9), AppSettings::ClockStyle::TwentyFourHour, u"00:05:09"_s},
            {january.addSecs(-1), AppSettings::ClockStyle::TwelveHour, u"11:59:59"_s},
            {january.addSecs(-1), AppSettings::ClockStyle::TwentyFourHour, u"23:59:59"_s},
            {january.addSecs(13 * 3600 + 7 * 60 + 5), AppSettings::ClockStyle::TwelveHour, u"1:07:05"_s},
            {january.addSecs(13 * 3600 + 7 * 60 + 5), AppSettings::ClockStyle::TwentyFourHour, u"13:07:05"_s},
            // Summer time moves the clock, not the moment.
            {QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC), AppSettings::ClockStyle::TwentyFourHour,
             u"13:00:00"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StageScreen::clockText(c.moment, c.style, calendar), c.text);
    }
    // A default-built Calendar is expected to read midnight UTC as 00:00:00, with no shift.
    EXPECT_EQ(StageScreen::clockText(january, AppSettings::ClockStyle::TwentyFourHour, Calendar{}), u"00:00:00"_s);
}

// Takes the time of sending first and the current time second. A cue sent 5 s in the future shows
// 0:00, not a negative age. Parts of a second are cut off, so 7.9 s is 0:07. Hours appear once
// needed: 3723.9 s is 3600 + 120 + 3, giving 1:02:03.
TEST(StageScreenTest, CueAgeText)
{
    EXPECT_EQ(StageScreen::cueAgeText(base.addSecs(5), base), u"0:00"_s);
    EXPECT_EQ(StageScreen::cueAgeText(base, base.addMSecs(7'900)), u"0:07"_s);
    EXPECT_EQ(StageScreen::cueAgeText(base, base.addMSecs(3'723'900)), u"1:02:03"_s);
}

} // namespace
} // namespace qm
