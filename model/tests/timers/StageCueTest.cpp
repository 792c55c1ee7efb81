/*
 * Pins down the rules a cue shown on stage has to follow: how a chip's label becomes the text that
 * is sent, when a cue lapses, how typed text is cleaned before sending, and what counts as the
 * same cue. Moments come from at(), which counts seconds from one fixed base, so no result depends
 * on the real clock.
 */
#include "model/timers/StageCue.h"

#include "model/settings/CueDuration.h"
#include "model/tests/timers/TimerTestHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using test::at;

// Only the exact labels gain " left"; another case, an extra space or an unlisted number such as
// "10 min" goes out unchanged.
TEST(StageCue, TextForChip)
{
    const struct
    {
        QString label;
        QString sent;
    } cases[] = {
            {u"5 min"_s, u"5 min left"_s},
            {u"2 min"_s, u"2 min left"_s},
            {u"1 min"_s, u"1 min left"_s},
            {u"Wrap up"_s, u"Wrap up"_s},
            {u"5 Min"_s, u"5 Min"_s},
            {u"5  min"_s, u"5  min"_s},
            {u" 5 min"_s, u" 5 min"_s},
            {u"5 min left"_s, u"5 min left"_s},
            {u"10 min"_s, u"10 min"_s},
            {u""_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(StageCue::textForChip(c.label), c.sent);
    }
}

TEST(StageCue, ExpiryAndTimeLeft)
{
    const StageCue lapsing{u"Slow down"_s, at(0), at(15)};
    // The end is exclusive: one millisecond before 15 s the cue still stands, at 15 s it has
    // lapsed.
    EXPECT_FALSE(lapsing.isExpired(at(14.999)));
    EXPECT_TRUE(lapsing.isExpired(at(15)));
    EXPECT_TRUE(lapsing.isExpired(at(100)));
    EXPECT_EQ(lapsing.remaining(at(10)), 5.0);
    EXPECT_EQ(lapsing.remaining(at(15)), 0.0);
    // Time left stops at zero, not at -25.
    EXPECT_EQ(lapsing.remaining(at(40)), 0.0);

    // Without an expiry, "no time left to tell" is nullopt, which must stay distinct from 0.0.
    const StageCue standing{u"Stand by"_s, at(0), std::nullopt};
    EXPECT_FALSE(standing.isExpired(at(1e9)));
    EXPECT_EQ(standing.remaining(at(10)), std::nullopt);
}

TEST(StageCue, SendingTrimsAndCutsTheTextByCharacters)
{
    const QString e = u"e\u0301"_s;                 // one character of two code units
    const QString flag = u"\U0001F1F3\U0001F1FF"_s; // one character of four code units
    const struct
    {
        const char* name;
        QString typed;
        std::optional<QString> text;
    } cases[] = {
            {"plain", u"Wrap up"_s, u"Wrap up"_s},
            {"white space and line breaks at the ends", u" \n\tWrap up \r\n"_s, u"Wrap up"_s},
            {"inner line breaks stay", u"Wrap\nup"_s, u"Wrap\nup"_s},
            {"120 characters", QString(120, u'x'), QString(120, u'x')},
            {"121 characters", QString(121, u'x'), QString(120, u'x')},
            {"121 combined characters", e.repeated(121), e.repeated(120)},
            {"121 flags", flag.repeated(121), flag.repeated(120)},
            {"cut after trimming", u"   "_s + QString(130, u'y'), QString(120, u'y')},
            {"only spaces and line breaks", u"  \n\t \u00A0"_s, std::nullopt},
            {"empty", u""_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Trimming comes before the cut: three spaces and 130 letters give 120 letters, where
        // cutting first would leave 117. The 121 flags are 484 code units and must shrink to 480,
        // so no character is split.
        const auto cue = StageCue::sending(c.typed, at(0), seconds(CueDuration::FifteenSeconds));
        // A refused text gives no cue, so it is mapped to nullopt before the text is read.
        EXPECT_EQ(cue ? std::optional(cue->text) : std::nullopt, c.text);
    }

    // Sent at 3 s for five seconds, the cue expires at 8 s, counted from the moment of sending.
    EXPECT_EQ(
            StageCue::sending(u"Speak up"_s, at(3), seconds(CueDuration::FiveSeconds)),
            (StageCue{u"Speak up"_s, at(3), at(8)}));
    EXPECT_EQ(
            StageCue::sending(u"Speak up"_s, at(3), seconds(CueDuration::UntilCleared)),
            (StageCue{u"Speak up"_s, at(3), std::nullopt}));
}

TEST(StageCue, EqualityAndHashCoverEveryField)
{
    const StageCue cue{u"Wrap up"_s, at(0), at(15)};
    // Each entry differs from the cue in one field, so a comparison or hash that skipped that
    // field would fail here.
    const StageCue others[] = {
            {u"Wrap up!"_s, at(0), at(15)},
            {u"Wrap up"_s, at(1), at(15)},
            {u"Wrap up"_s, at(0), at(16)},
            {u"Wrap up"_s, at(0), std::nullopt},
    };
    for (const auto& other : others) {
        EXPECT_NE(cue, other);
        EXPECT_NE(qHash(cue), qHash(other));
    }
    EXPECT_EQ(qHash(cue), qHash(StageCue{u"Wrap up"_s, at(0), at(15)}));
}

} // namespace
} // namespace qm
