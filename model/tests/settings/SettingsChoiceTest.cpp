#include "model/settings/SettingsChoice.h"

#include "model/settings/AppSettings.h"
#include "model/settings/CueDuration.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

template<SettingsChoice E>
struct ChoiceSpec
{
    const char* name;
    QList<QString> storedTexts; // in declaration order
    E fallback;
};

// Everything the shared rule promises, for one enumeration.
template<SettingsChoice E>
void checkChoice(const ChoiceSpec<E>& spec)
{
    SCOPED_TRACE(spec.name);
    const auto cases = allSettingsChoiceCases<E>();
    ASSERT_EQ(qsizetype(cases.size()), spec.storedTexts.size());
    EXPECT_EQ(settingsChoiceFallback<E>(), spec.fallback);

    QSet<E> distinct;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const E value = cases[i];
        const QString& text = spec.storedTexts[qsizetype(i)];
        SCOPED_TRACE(text.toStdString());
        distinct.insert(value);
        EXPECT_EQ(settingsChoiceRawValue(value), text);
        EXPECT_EQ(settingsChoiceFromRawValue<E>(text), value);

        // Written as its stored text and read back as itself.
        auto written = encodeJsonValue(value);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, QJsonValue(text));
        EXPECT_EQ(decodeJsonValue<E>(*written), value);

        // Near misses are not the case: the raw-value constructor gives none and
        // reading gives the fallback.
        const QList<QString> misses =
                {text.toUpper(), u" "_s + text, text + u" "_s, text.left(text.size() - 1)};
        for (const QString& miss : misses) {
            if (spec.storedTexts.contains(miss)) {
                continue;
            }
            EXPECT_EQ(settingsChoiceFromRawValue<E>(miss), std::nullopt);
            EXPECT_EQ(decodeJsonValue<E>(QJsonValue(miss)), spec.fallback);
        }
    }
    EXPECT_EQ(distinct.size(), qsizetype(cases.size()));

    EXPECT_EQ(decodeJsonValue<E>(QJsonValue(u""_s)), spec.fallback);
    EXPECT_EQ(decodeJsonValue<E>(QJsonValue(u"from-a-newer-build"_s)), spec.fallback);

    const struct
    {
        QJsonValue value;
        Kind kind;
    } notText[] = {
            {QJsonValue(24), Kind::TypeMismatch},
            {QJsonValue(true), Kind::TypeMismatch},
            {QJsonArray{spec.storedTexts.first()}, Kind::TypeMismatch},
            {QJsonObject{{u"_0"_s, spec.storedTexts.first()}}, Kind::TypeMismatch},
            {QJsonValue(QJsonValue::Null), Kind::ValueNotFound},
    };
    for (const auto& c : notText) {
        auto read = decodeJsonValue<E>(c.value);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
    }
}

TEST(SettingsChoice, EveryChoiceReadsLenientlyAndRoundTrips)
{
    using S = AppSettings;
    checkChoice<S::Appearance>({"Appearance", {u"system"_s, u"light"_s, u"dark"_s}, S::Appearance::System});
    checkChoice<S::InterfaceTextSize>(
            {"InterfaceTextSize", {u"default"_s, u"large"_s, u"larger"_s}, S::InterfaceTextSize::Standard});
    checkChoice<S::LaunchBehavior>(
            {"LaunchBehavior",
             {u"start-screen"_s, u"reopen-last"_s},
             S::LaunchBehavior::ReopenLastPresentation});
    checkChoice<S::IdleScreen>({"IdleScreen", {u"logo"_s, u"black"_s, u"wordmark"_s}, S::IdleScreen::Logo});
    checkChoice<S::CountdownEnd>(
            {"CountdownEnd", {u"go-live"_s, u"hold"_s, u"show-logo"_s}, S::CountdownEnd::GoLive});
    checkChoice<S::StageNextStyle>({"StageNextStyle", {u"text"_s, u"thumbnail"_s}, S::StageNextStyle::Text});
    checkChoice<S::ClockStyle>({"ClockStyle", {u"12-hour"_s, u"24-hour"_s}, S::ClockStyle::TwelveHour});
    checkChoice<S::StageLyricSize>(
            {"StageLyricSize", {u"normal"_s, u"large"_s, u"extra-large"_s}, S::StageLyricSize::Normal});
    checkChoice<S::StageBlankBehavior>(
            {"StageBlankBehavior", {u"show-notice"_s, u"blank-stage"_s}, S::StageBlankBehavior::ShowNotice});
    checkChoice<S::FirstScriptureSlide>(
            {"FirstScriptureSlide", {u"verse"_s, u"passage-title"_s}, S::FirstScriptureSlide::Verse});
    checkChoice<S::LongVerses>({"LongVerses", {u"shrink"_s, u"split"_s}, S::LongVerses::SplitAcrossSlides});
    checkChoice<S::CopyrightPosition>(
            {"CopyrightPosition",
             {u"first"_s, u"last"_s, u"every"_s, u"separate"_s},
             S::CopyrightPosition::FirstSlide});
    checkChoice<CueDuration>(
            {"CueDuration", {u"5s"_s, u"15s"_s, u"until-cleared"_s}, CueDuration::FifteenSeconds});
}

TEST(SettingsChoice, CaseNamesAreNotStoredTexts)
{
    using S = AppSettings;
    EXPECT_EQ(
            decodeJsonValue<S::InterfaceTextSize>(QJsonValue(u"standard"_s)),
            S::InterfaceTextSize::Standard);
    EXPECT_EQ(decodeJsonValue<S::InterfaceTextSize>(QJsonValue(u"Large"_s)), S::InterfaceTextSize::Standard);
    EXPECT_EQ(
            decodeJsonValue<S::LaunchBehavior>(QJsonValue(u"showStartScreen"_s)),
            S::LaunchBehavior::ReopenLastPresentation);
    EXPECT_EQ(decodeJsonValue<S::LongVerses>(QJsonValue(u"shrinkToFit"_s)), S::LongVerses::SplitAcrossSlides);
    EXPECT_EQ(settingsChoiceFromRawValue<S::ClockStyle>(u"twentyFourHour"), std::nullopt);
}

TEST(CueDuration, SecondsOfEachDuration)
{
    EXPECT_EQ(seconds(CueDuration::FiveSeconds), 5.0);
    EXPECT_EQ(seconds(CueDuration::FifteenSeconds), 15.0);
    EXPECT_EQ(seconds(CueDuration::UntilCleared), std::nullopt);
}

} // namespace
} // namespace qm
