/*
 * Decides what the stage display shows at one moment, from a stage frame and the settings, and
 * formats the clock and cue age. The zones that need no current slide are filled first: hold,
 * clock, timer, cue, background and center. Heading, next slide, notes and song map follow only
 * when the show is live and has a current slide. The hashes fold in the same fields that equality
 * compares, so equal screens hash alike.
 */
#include "model/stage/StageScreen.h"

#include "model/content/OptionalHash.h"
#include "model/livestate/StageFrame.h"
#include "model/slidelist/SlideListText.h"

#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using SlideListText::listLabel;
using SlideListText::listSnippet;

constexpr QStringView separator = u" \u00B7 ";

// Sets at most one of the two fields: a blank hold either darkens the stage or names itself in the
// indicator, as the setting says. With no hold, or outside the live phase, both keep their
// defaults.
void setDarknessAndIndicator(
        StageScreen& screen,
        const StageFrame& frame,
        AppSettings::StageBlankBehavior whenBlanked)
{
    // Holds only matter while the show is live.
    if (!frame.phase.is<LivePhase::Live>() || !frame.audienceHold) {
        return;
    }
    switch (*frame.audienceHold) {
    case HoldKind::Blank:
        if (whenBlanked == AppSettings::StageBlankBehavior::BlankStage) {
            screen.isDark = true;
        } else {
            screen.indicator = u"AUDIENCE BLANKED"_s;
        }
        return;
    case HoldKind::Logo:
        screen.indicator = u"AUDIENCE: LOGO"_s;
        return;
    case HoldKind::Freeze:
        screen.indicator = u"AUDIENCE FROZEN"_s;
        return;
    // Cleared text leaves the stage as it was, with no indicator.
    case HoldKind::ClearText:
        return;
    }
}

StageScreen::Timer timerZone(const SpeakerTimer& timer)
{
    if (!timer.presetName) {
        return {timer, u"Speaker timer"_s};
    }
    QString label = *timer.presetName + separator + u"remaining";
    return {timer, std::move(label)};
}

// The phase alone picks the case. A live show without a current slide still gives Now, with no
// lines in it, and not Idle.
StageScreen::Center centerOf(const StageFrame& frame, bool showsChords)
{
    if (const auto* countdown = frame.phase.as<LivePhase::Countdown>()) {
        return {StageScreen::Center::Countdown{countdown->state}};
    }
    if (frame.phase.is<LivePhase::Live>()) {
        const auto chords = showsChords ? StageNow::Chords::Shown : StageNow::Chords::Hidden;
        return {StageScreen::Center::Now{StageNow::of(frame.current, chords)}};
    }
    return {StageScreen::Center::Idle{}};
}

std::optional<StageScreen::Next> nextZone(const StageFrame& frame, AppSettings::StageNextStyle style)
{
    if (!frame.upNext) {
        return std::nullopt;
    }
    const Slide& slide = frame.upNext->slide;
    // The group is named only when the next slide lies in another one.
    const bool inAnotherGroup = frame.upNextGroupName
                                && (!frame.currentGroupName || *frame.currentGroupName != *frame.upNextGroupName);
    // Going from "Verse 1" to "Chorus", the label starts "Next · Chorus · " and ends with the
    // slide's own label; within "Verse 1" the group is left out. A current slide without a group
    // name counts as lying in another group.
    QString label = u"Next"_s + separator;
    if (inAnotherGroup) {
        label += *frame.upNextGroupName + separator;
    }
    label += listLabel(slide);
    if (style == AppSettings::StageNextStyle::Thumbnail) {
        return StageScreen::Next{StageScreen::Next::Thumbnail{std::move(label), *frame.upNext}};
    }
    return StageScreen::Next{StageScreen::Next::Text{std::move(label), listSnippet(slide)}};
}

} // namespace

StageScreen StageScreen::of(const StageFrame& frame, const AppSettings::StageDisplay& settings)
{
    StageScreen screen;
    setDarknessAndIndicator(screen, frame, settings.whenAudienceBlanked);
    if (settings.showsClock) {
        screen.clock = settings.clock;
    }
    if (settings.showsSpeakerTimer) {
        screen.timer = timerZone(frame.speakerTimer);
    }
    // Set before the early return below, so a cue reaches the stage in every phase, countdown and
    // idle included.
    screen.cue = frame.cue;
    if (settings.backgroundHex) {
        screen.background = RGBAColor::fromHex(*settings.backgroundHex, 1.0);
    }
    screen.lyricScale = scale(settings.lyricSize);
    screen.center = centerOf(frame, settings.showsChords);

    // The zones below read the current slide, which is dereferenced without another check, so this
    // return must stay ahead of them. What was set above is kept.
    if (!frame.phase.is<LivePhase::Live>() || !frame.current) {
        return screen;
    }
    const Slide& current = frame.current->slide;
    // An empty group name is treated like a missing one, so the heading never starts with a bare
    // separator.
    screen.heading = frame.currentGroupName && !frame.currentGroupName->isEmpty()
                             ? QString(*frame.currentGroupName + separator + listLabel(current))
                             : listLabel(current);
    if (settings.showsNext) {
        screen.next = nextZone(frame, settings.nextShows);
    }
    if (settings.showsSlideNotes) {
        QString notes = current.notes.trimmed();
        // Notes made only of white space leave the zone absent instead of present and empty.
        if (!notes.isEmpty()) {
            screen.notes = std::move(notes);
        }
    }
    if (settings.showsSongMap && frame.songMap) {
        screen.songMap = StageSongMap::of(*frame.songMap, current.id);
    }
    return screen;
}

QString StageScreen::clockText(const QDateTime& moment, AppSettings::ClockStyle style, const Calendar& calendar)
{
    // When the calendar gives no time of day, the clock reads midnight: "00:00:00", or "12:00:00"
    // in the twelve-hour style.
    const QTime time = calendar.timeOfDay(moment).value_or(QTime(0, 0));
    const int hour = time.hour();
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    const QString minutesAndSeconds = twoDigits(time.minute()) + u':' + twoDigits(time.second());
    if (style == AppSettings::ClockStyle::TwentyFourHour) {
        return twoDigits(hour) + u':' + minutesAndSeconds;
    }
    // Hours 0 and 12 both leave remainder 0 and read as 12; hour 13 reads as 1. The hour is not
    // padded in this style.
    const int twelveHour = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(twelveHour) + u':' + minutesAndSeconds;
}

QString StageScreen::cueAgeText(const QDateTime& sentAt, const QDateTime& now)
{
    // Whole seconds, rounded down: 7999 milliseconds count as 7 seconds. A cue stamped later than
    // now, as when clocks disagree, counts as 0.
    const qint64 milliseconds = sentAt.msecsTo(now);
    return SpeakerTimer::presetText(milliseconds > 0 ? milliseconds / 1000 : 0);
}

QString StageScreen::Next::label() const
{
    // Works because both cases have a field named label; a new case would need one too.
    return std::visit([](const auto& next) { return next.label; }, value);
}

size_t qHash(const StageScreen::Center& center, size_t seed)
{
    // The index goes in first so that the cases hash apart; for Idle, which has no fields, it is
    // all there is to hash.
    seed = qHashMulti(seed, center.value.index());
    if (const auto* countdown = center.as<StageScreen::Center::Countdown>()) {
        return qHash(countdown->state, seed);
    }
    if (const auto* now = center.as<StageScreen::Center::Now>()) {
        return qHash(now->now, seed);
    }
    return seed;
}

size_t qHash(const StageScreen::Next& next, size_t seed)
{
    seed = qHashMulti(seed, next.value.index());
    if (const auto* text = next.as<StageScreen::Next::Text>()) {
        return qHashMulti(seed, text->label, text->line);
    }
    // With two cases, what is not Text must be Thumbnail. A third case would need its own branch
    // above, or std::get would throw here.
    const auto& thumbnail = std::get<StageScreen::Next::Thumbnail>(next.value);
    return qHashMulti(seed, thumbnail.label, thumbnail.slide);
}

size_t qHash(const StageScreen::Timer& timer, size_t seed)
{
    return qHashMulti(seed, timer.timer, timer.label);
}

size_t qHash(const StageScreen& screen, size_t seed)
{
    seed = qHashMulti(seed, screen.isDark);
    seed = detail::qHashOptional(screen.indicator, seed);
    seed = detail::qHashOptional(screen.heading, seed);
    // The added one keeps a clock style whose value is 0 apart from no clock at all.
    seed = qHashMulti(seed, screen.clock ? int(*screen.clock) + 1 : 0);
    seed = detail::qHashOptional(screen.timer, seed);
    seed = qHash(screen.center, seed);
    seed = detail::qHashOptional(screen.next, seed);
    seed = detail::qHashOptional(screen.notes, seed);
    seed = detail::qHashOptional(screen.songMap, seed);
    seed = detail::qHashOptional(screen.cue, seed);
    seed = detail::qHashOptional(screen.background, seed);
    return qHashMulti(seed, screen.lyricScale);
}

} // namespace qm
