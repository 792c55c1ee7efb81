/*
 * Checks the rule by which a settings enumeration is stored as text and read back, first on a
 * small enumeration declared here and then on CueDuration. An enumeration joins in through
 * overloads of rawTexts and settingsFallback that take a std::type_identity tag, so the
 * static_asserts settle at compile time which types qualify. The tests then hand the expected
 * texts and fallback to checkChoice for the run-time part.
 */
#include "model/settings/SettingsChoice.h"

#include "model/settings/CueDuration.h"
#include "model/tests/settings/SettingsChoiceTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// A choice declared the way every settings choice is, to check the shared rule apart
// from the real ones.
enum class Tint {
    Warm,
    Cool,
    Neutral,
};

constexpr auto rawTexts(std::type_identity<Tint>)
{
    // Neutral is stored as "n", unlike its name, so a reading that went by enumerator names would
    // fail.
    return std::to_array<RawText<Tint>>(
            {{Tint::Warm, u"warm"}, {Tint::Cool, u"cool"}, {Tint::Neutral, u"n"}});
}

constexpr SettingsFallback<Tint> settingsFallback(std::type_identity<Tint>)
{
    return {Tint::Neutral};
}

// Without a fallback an enumeration keeps the strict reading.
enum class Strict {
    Only,
};

constexpr auto rawTexts(std::type_identity<Strict>)
{
    return std::to_array<RawText<Strict>>({{Strict::Only, u"only"}});
}

static_assert(SettingsChoice<Tint>);
static_assert(SettingsChoice<CueDuration>);
static_assert(!SettingsChoice<Strict>);
static_assert(allSettingsChoiceCases<Tint>() == std::array{Tint::Warm, Tint::Cool, Tint::Neutral});
static_assert(settingsChoiceFallback<Tint>() == Tint::Neutral);

TEST(SettingsChoice, SharedRuleReadsUnknownTextsAsTheFallback)
{
    testsupport::checkChoice<Tint>({"Tint", {u"warm"_s, u"cool"_s, u"n"_s}, Tint::Neutral});
    // Matching is case-sensitive: "WARM" is not "warm", so it reads as Neutral.
    EXPECT_EQ(settingsChoiceReading<Tint>(u"WARM"), Tint::Neutral);

    auto strict = decodeJsonValue<Strict>(QJsonValue(u"other"_s));
    ASSERT_FALSE(strict.has_value());
    EXPECT_EQ(strict.error().kind, DecodingError::Kind::DataCorrupted);
}

TEST(CueDuration, IsASettingsChoice)
{
    testsupport::checkChoice<CueDuration>(
            {"CueDuration", {u"5s"_s, u"15s"_s, u"until-cleared"_s}, CueDuration::FifteenSeconds});
    // A well-formed duration that is not among the three texts still counts as unknown.
    EXPECT_EQ(decodeJsonValue<CueDuration>(QJsonValue(u"30s"_s)), CueDuration::FifteenSeconds);
    EXPECT_EQ(decodeJsonValue<CueDuration>(QJsonValue(u"until-cleared"_s)), CueDuration::UntilCleared);
}

TEST(CueDuration, SecondsOfEachDuration)
{
    EXPECT_EQ(seconds(CueDuration::FiveSeconds), 5.0);
    EXPECT_EQ(seconds(CueDuration::FifteenSeconds), 15.0);
    // No length exists for this case, so callers have to handle nullopt.
    EXPECT_EQ(seconds(CueDuration::UntilCleared), std::nullopt);
}

} // namespace
} // namespace qm
