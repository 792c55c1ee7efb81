#include "model/livestate/LiveAction.h"

#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::textSlide;

// One action of every case, in declaration order.
QList<LiveAction> everyCase()
{
    const auto slideID = ModelID<Slide>(QUuid::fromString(u"00000000-0000-4000-8000-000000000001"_s));
    const StageCue cue{u"Wrap up"_s, at(0), at(15)};
    return {
            LiveAction::goLive(at(0)),
            LiveAction::endLive(),
            LiveAction::startCountdown(countdown(0, 60, CountdownState::AtZero::GoLive)),
            LiveAction::cancelCountdown(),
            LiveAction::tick(at(0)),
            LiveAction::countdownChecked(std::nullopt),
            LiveAction::next(),
            LiveAction::previous(),
            LiveAction::first(),
            LiveAction::last(),
            LiveAction::goTo(slideID),
            LiveAction::toggleHold(HoldKind::Freeze, at(0)),
            LiveAction::releaseHold(),
            LiveAction::restoreFreeze(FrozenFrame{AudienceContent::black(), at(0)}),
            LiveAction::setMessage(u"Hello"_s, LiveMessage::Style::Bar),
            LiveAction::showMessage(u"Hello"_s, LiveMessage::Style::Bar, at(0), 10),
            LiveAction::hideMessage(),
            LiveAction::sendCue(u"Wrap up"_s, at(0), 15),
            LiveAction::clearCue(),
            LiveAction::undoCue(cue, std::nullopt, at(1)),
            LiveAction::speakerTimer(SpeakerTimerAction::reset()),
            LiveAction::setCopyright(CopyrightDisplay{}),
            LiveAction::presentationChanged(presentationOf({node(textSlide(u"A"_s))})),
            LiveAction::setRunOverlay(RunOverlay{}),
            LiveAction::added({slideID}, true),
            LiveAction::returnToAnchor(),
            LiveAction::markSupporting({slideID}),
    };
}

TEST(LiveAction, CasesInDeclarationOrderDifferFromEachOther)
{
    const QList<LiveAction> actions = everyCase();
    ASSERT_EQ(actions.size(), 27);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions.at(i).value.index(), size_t(i));
        const LiveAction copy = actions.at(i);
        EXPECT_EQ(copy, actions.at(i));
        EXPECT_EQ(qHash(copy), qHash(actions.at(i)));
        for (qsizetype j = i + 1; j < actions.size(); ++j) {
            EXPECT_NE(actions.at(i), actions.at(j));
        }
    }
}

TEST(LiveAction, PayloadsTakePartInEqualityAndHash)
{
    const auto slideID = ModelID<Slide>::generate();
    EXPECT_EQ(LiveAction::goTo(slideID), LiveAction::goTo(slideID));
    EXPECT_EQ(qHash(LiveAction::goTo(slideID)), qHash(LiveAction::goTo(slideID)));

    const struct
    {
        const char* name;
        LiveAction one;
        LiveAction other;
    } cases[] = {
            {"tick moments", LiveAction::tick(at(0)), LiveAction::tick(at(0.25))},
            {"go to", LiveAction::goTo(slideID), LiveAction::goTo(ModelID<Slide>::generate())},
            {"hold kind",
             LiveAction::toggleHold(HoldKind::Blank, at(0)),
             LiveAction::toggleHold(HoldKind::Logo, at(0))},
            {"check answered with or without a reason",
             LiveAction::countdownChecked(std::nullopt),
             LiveAction::countdownChecked(u""_s)},
            {"auto-hide present or absent",
             LiveAction::showMessage(u"Hi"_s, LiveMessage::Style::Banner, at(0), std::nullopt),
             LiveAction::showMessage(u"Hi"_s, LiveMessage::Style::Banner, at(0), 0)},
            {"cue duration", LiveAction::sendCue(u"Go"_s, at(0), 5), LiveAction::sendCue(u"Go"_s, at(0), 15)},
            {"added and shown", LiveAction::added({slideID}, true), LiveAction::added({slideID}, false)},
            {"added in another order",
             LiveAction::added({slideID, ModelID<Slide>()}, true),
             LiveAction::added({ModelID<Slide>(), slideID}, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.one, c.other);
        EXPECT_NE(qHash(c.one), qHash(c.other));
    }
}

} // namespace
} // namespace qm
