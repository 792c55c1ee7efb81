/*
 * Checks that the app settings are written to JSON and read back by fixed rules, starting from one
 * default document kept as text. Most tests swap or drop a member of that document with changed(),
 * decode the result, and look at the settings or at the error's kind and path. Unknown text for a
 * choice falls back to a default and numbers outside their range are kept, while a wrong type or
 * an absent required key fails the whole read. The last tests cover the recent colours, where
 * order, likeness and a limit matter.
 */
#include "model/settings/AppSettings.h"

#include "model/tests/settings/SettingsChoiceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// The default document as the Parts give it, key by key.
constexpr const char* kDefaultDocument = R"({
  "general": {
    "appearance": "system", "interfaceTextSize": "default", "onLaunch": "reopen-last",
    "keepAwakeWhileLive": true, "silenceNotificationsWhileLive": false,
    "confirmBeforeSendingCue": false, "checkForUpdatesAutomatically": true
  },
  "screens": {
    "idleScreen": "logo", "defaultTransitionMilliseconds": 300,
    "askBeforeGoingLiveWithNoAudienceScreen": true, "logoBackgroundHex": "#000000",
    "setup": {"screens": [], "usesWindowedAudienceScreen": false, "usesWindowedStageDisplay": false,
              "networkViewersEnabled": false, "isChosen": false}
  },
  "countdown": {
    "defaultDurationSeconds": 600, "atZero": "go-live", "announcementLoop": false,
    "announcementSlideSeconds": 8, "announcementSlides": []
  },
  "stageDisplay": {
    "showsNext": true, "showsSongMap": true, "showsClock": true, "showsSlideNotes": true,
    "showsSpeakerTimer": true, "showsChords": false, "nextShows": "text", "clock": "12-hour",
    "lyricSize": "normal", "whenAudienceBlanked": "show-notice", "speakerTimerCountsPastZero": false,
    "customCues": [], "cueDuration": "15s",
    "timerPresets": [{"name": "Sermon", "seconds": 1500}, {"name": "Announcements", "seconds": 180}]
  },
  "scriptureAndSongs": {
    "defaultTranslation": "KJV", "firstScriptureSlide": "verse", "longVerses": "split",
    "minimumScriptureTextSize": 48, "songLinesPerSlide": 2, "showsSongCopyright": true,
    "ccliLicenseNumber": "", "showsTranslationCopyright": true, "copyrightPosition": "first"
  },
  "library": {
    "convertsVideosAutomatically": true, "largeFileWarningBytes": 1000000000,
    "offersToAddMediaFromOtherPresentations": true
  },
  "network": {"port": 3000, "startsWhenQuillmereOpens": false, "turnsOffWhenLiveEnds": true},
  "shortcuts": {"overrides": {}},
  "recents": {"scripturePassages": [], "fonts": [], "colors": [], "searches": []},
  "messages": {
    "saved": [
      {"id": "A41F7E20-5B93-4D6A-8C1E-2F07B9D4C001", "name": "Kids to Children’s Church",
       "text": "Kids, head to Children’s Church", "style": "banner"},
      {"id": "A41F7E20-5B93-4D6A-8C1E-2F07B9D4C002", "name": "Silence phones",
       "text": "Please silence your phones", "style": "banner"},
      {"id": "A41F7E20-5B93-4D6A-8C1E-2F07B9D4C003", "name": "Welcome visitors",
       "text": "Welcome! We’re glad you’re here", "style": "banner"}
    ],
    "autoHideSeconds": 0
  }
})";

// Parses the text anew on each call, so a test can change its copy without touching another's.
QJsonObject defaultDocument()
{
    return parseJson(QByteArray(kDefaultDocument)).value().toObject();
}

// Makes two documents comparable as text, which a failed check then prints in full. QJsonObject
// sorts its keys, so the order of members in the text above has no effect.
std::string compact(const QJsonValue& value)
{
    return serializeJson(value, JsonFormat::Compact).toStdString();
}

// The document with the member at `path` replaced, or removed when `value` is none.
QJsonObject changed(QJsonObject object, QStringList path, std::optional<QJsonValue> value)
{
    // The path must hold at least one key, because takeFirst() may not be called on an empty list.
    const QString key = path.takeFirst();
    if (path.isEmpty()) {
        if (value) {
            object.insert(key, *value);
        } else {
            object.remove(key);
        }
        return object;
    }
    // toObject() returns a copy, so the changed child has to be put back at each level on the way
    // out. For network/port, this call takes "network", the inner call sets "port" in that
    // section, and the result replaces the old section. A member that is not an object counts as
    // an empty one here.
    object.insert(key, changed(object.value(key).toObject(), path, value));
    return object;
}

// The brackets make any value a complete array document, so that a bare 80, a text or null can be
// parsed too: "80" becomes [80], and its first item is returned. Text with a comma at the top
// level would lose what follows the comma.
QJsonValue json(const char* text)
{
    return parseJson(QByteArray("[") + text + "]").value().toArray().at(0);
}

// Starts from parsed JSON, so errors from here concern the shape and content of the settings,
// never the JSON syntax.
Decoded<AppSettings> decode(const QJsonObject& object)
{
    return decodeJsonValue<AppSettings>(object);
}

QJsonObject encode(const AppSettings& settings)
{
    auto json = encodeJsonValue(settings);
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one. The streamed part runs only on failure, so error() is not read on success.
    // After a failure the caller gets an empty object.
    EXPECT_TRUE(json.has_value()) << describe(json.error()).toStdString();
    return json ? json->toObject() : QJsonObject();
}

TEST(AppSettings, DefaultsAreTheDocumentOfTheParts)
{
    const AppSettings defaults;
    // Pins the written form, and the decode below pins the reading. Checked together, a default
    // changed in code but not in the document, or the other way round, fails.
    EXPECT_EQ(compact(encode(defaults)), compact(defaultDocument()));

    auto decoded = decode(defaultDocument());
    ASSERT_TRUE(decoded.has_value()) << describe(decoded.error()).toStdString();
    EXPECT_EQ(*decoded, defaults);

    // The same defaults, field by field, as code sees them.
    const auto& g = defaults.general;
    EXPECT_EQ(g.appearance, AppSettings::Appearance::System);
    // The value named Standard is stored as "default", so the name in code and the stored text
    // differ here.
    EXPECT_EQ(g.interfaceTextSize, AppSettings::InterfaceTextSize::Standard);
    EXPECT_EQ(g.onLaunch, AppSettings::LaunchBehavior::ReopenLastPresentation);
    EXPECT_TRUE(g.keepAwakeWhileLive);
    EXPECT_FALSE(g.silenceNotificationsWhileLive);
    EXPECT_FALSE(g.confirmBeforeSendingCue);
    EXPECT_TRUE(g.checkForUpdatesAutomatically);

    const auto& s = defaults.screens;
    EXPECT_EQ(s.idleScreen, AppSettings::IdleScreen::Logo);
    EXPECT_EQ(s.defaultTransitionMilliseconds, 300);
    EXPECT_TRUE(s.askBeforeGoingLiveWithNoAudienceScreen);
    // Absent optionals have no key in the default document, so none is what reading it must give.
    EXPECT_FALSE(s.logo.has_value());
    EXPECT_EQ(s.logoBackgroundHex, u"#000000");
    EXPECT_EQ(s.setup, ScreenSetup());
    EXPECT_TRUE(s.setup.isEmpty());
    EXPECT_FALSE(s.setup.networkViewersEnabled);

    const auto& c = defaults.countdown;
    EXPECT_EQ(c.defaultDurationSeconds, 600);
    EXPECT_EQ(c.atZero, AppSettings::CountdownEnd::GoLive);
    EXPECT_FALSE(c.textColorHex.has_value());
    EXPECT_FALSE(c.background.has_value());
    EXPECT_FALSE(c.announcementLoop);
    EXPECT_EQ(c.announcementSlideSeconds, 8);
    EXPECT_TRUE(c.announcementSlides.isEmpty());

    const auto& d = defaults.stageDisplay;
    EXPECT_TRUE(d.showsNext && d.showsSongMap && d.showsClock && d.showsSlideNotes && d.showsSpeakerTimer);
    EXPECT_FALSE(d.showsChords);
    EXPECT_EQ(d.nextShows, AppSettings::StageNextStyle::Text);
    EXPECT_EQ(d.clock, AppSettings::ClockStyle::TwelveHour);
    EXPECT_EQ(d.lyricSize, AppSettings::StageLyricSize::Normal);
    EXPECT_FALSE(d.backgroundHex.has_value());
    EXPECT_EQ(d.whenAudienceBlanked, AppSettings::StageBlankBehavior::ShowNotice);
    EXPECT_FALSE(d.speakerTimerCountsPastZero);
    EXPECT_TRUE(d.customCues.isEmpty());
    EXPECT_EQ(d.cueDuration, CueDuration::FifteenSeconds);
    // The list is compared in order, with lengths in seconds: 1500 is 25 minutes and 180 is 3.
    EXPECT_EQ(
            d.timerPresets,
            (QList<AppSettings::TimerPreset>{{u"Sermon"_s, 1500}, {u"Announcements"_s, 180}}));

    const auto& ss = defaults.scriptureAndSongs;
    EXPECT_EQ(ss.defaultTranslation, u"KJV");
    // Ties the default to the fallback translation, so one cannot change without the other.
    EXPECT_EQ(ss.defaultTranslation, AppSettings::ScriptureAndSongs::fallbackTranslation());
    EXPECT_EQ(ss.firstScriptureSlide, AppSettings::FirstScriptureSlide::Verse);
    EXPECT_EQ(ss.longVerses, AppSettings::LongVerses::SplitAcrossSlides);
    EXPECT_EQ(ss.minimumScriptureTextSize, 48);
    EXPECT_EQ(ss.songLinesPerSlide, 2);
    EXPECT_TRUE(ss.showsSongCopyright);
    EXPECT_TRUE(ss.ccliLicenseNumber.isEmpty());
    EXPECT_TRUE(ss.showsTranslationCopyright);
    EXPECT_EQ(ss.copyrightPosition, AppSettings::CopyrightPosition::FirstSlide);

    EXPECT_TRUE(defaults.library.convertsVideosAutomatically);
    // The threshold is optional, and none is a valid stored state of its own; the tests below show
    // that reading none does not bring this number back.
    EXPECT_EQ(defaults.library.largeFileWarningBytes, std::optional<qint64>(1'000'000'000));
    EXPECT_TRUE(defaults.library.offersToAddMediaFromOtherPresentations);

    EXPECT_EQ(defaults.network.port, 3000);
    EXPECT_FALSE(defaults.network.startsWhenQuillmereOpens);
    EXPECT_TRUE(defaults.network.turnsOffWhenLiveEnds);

    EXPECT_TRUE(defaults.shortcuts.overrides.isEmpty());

    const auto& r = defaults.recents;
    EXPECT_TRUE(r.scripturePassages.isEmpty());
    EXPECT_FALSE(r.scriptureThemeID.has_value());
    EXPECT_TRUE(r.fonts.isEmpty() && r.colors.isEmpty() && r.searches.isEmpty());

    // The default document spells out the starters with their ids, so those ids have to stay the
    // same from run to run.
    EXPECT_EQ(defaults.messages.saved, SavedMessage::starters());
    EXPECT_EQ(defaults.messages.autoHideSeconds, 0);
}

TEST(AppSettings, StaticMembers)
{
    EXPECT_EQ(AppSettings::schemaVersion, 1);
    EXPECT_EQ(
            AppSettings::StageDisplay::builtInCues(),
            (QList<QString>{
                    u"5 min"_s,
                    u"2 min"_s,
                    u"1 min"_s,
                    u"Wrap up"_s,
                    u"Slow down"_s,
                    u"Speak up"_s,
                    u"Stand by"_s,
                    u"Take a sip"_s}));
    // Both ends belong to the range: the port test further down accepts 1024 and 65534 and turns
    // away 1023 and 65535.
    EXPECT_EQ(AppSettings::Network::portRange, (AppSettings::IntRange{1024, 65534}));
    EXPECT_EQ(AppSettings::Network::defaultPort, 3000);
    // This range is not applied when a document is read or written; 900 seconds passes through
    // both unchanged in the tests below.
    EXPECT_EQ(AppSettings::Messages::autoHideRange, (AppSettings::IntRange{0, 600}));
    EXPECT_EQ(AppSettings::Recents::colorLimit, 12);
    // The exact comparison of doubles holds as long as the function returns these same literals,
    // without arithmetic on them.
    EXPECT_EQ(scale(AppSettings::StageLyricSize::Normal), 1.0);
    EXPECT_EQ(scale(AppSettings::StageLyricSize::Large), 1.2);
    EXPECT_EQ(scale(AppSettings::StageLyricSize::ExtraLarge), 1.4);
}

TEST(AppSettings, DefaultDocumentLeavesOutItsAbsentOptionals)
{
    // An optional without a value leaves its key out altogether instead of writing null.
    const QJsonObject written = encode(AppSettings());
    EXPECT_FALSE(written.value(u"screens").toObject().contains(u"logo"));
    EXPECT_FALSE(written.value(u"countdown").toObject().contains(u"textColorHex"));
    EXPECT_FALSE(written.value(u"countdown").toObject().contains(u"background"));
    EXPECT_FALSE(written.value(u"stageDisplay").toObject().contains(u"backgroundHex"));
    EXPECT_FALSE(written.value(u"recents").toObject().contains(u"scriptureThemeID"));
    // The version constant exists in code only and is not part of this document.
    EXPECT_FALSE(written.contains(u"schemaVersion"));
}

TEST(AppSettings, EveryFieldChangedRoundTrips)
{
    // The values below differ from the defaults on purpose. A field forgotten in writing or
    // reading would come back as its default and break the equality at the end.
    AppSettings s;
    // The values go by position, in the order the members are declared. The four flags have the
    // same type, so swapping two would still compile; here they are the opposite of their
    // defaults.
    s.general = {
            AppSettings::Appearance::Dark,
            AppSettings::InterfaceTextSize::Larger,
            AppSettings::LaunchBehavior::ShowStartScreen,
            false,
            true,
            true,
            false};
    s.screens.idleScreen = AppSettings::IdleScreen::Wordmark;
    s.screens.defaultTransitionMilliseconds = 0;
    s.screens.askBeforeGoingLiveWithNoAudienceScreen = false;
    s.screens.logo =
            MediaRef{u"ab12"_s, u"logo.png"_s, MediaRef::MediaType::Image, std::nullopt, std::nullopt};
    s.screens.logoBackgroundHex = u"#112233"_s;
    s.screens.setup.networkViewersEnabled = true;
    s.screens.setup.usesWindowedAudienceScreen = true;
    s.countdown = {
            30,
            AppSettings::CountdownEnd::ShowLogo,
            u"#FFFFFF"_s,
            Background::color(RGBAColor{0.1, 0.2, 0.3, 1}),
            true,
            12,
            {{QUuid::fromString(u"0B6B2D2C-8D1F-4C8A-9E57-4A1E2C3D4E5F"), u"Welcome"_s}}};
    auto& d = s.stageDisplay;
    // These five flags start as true, so false is the value that shows they are stored.
    d.showsNext = d.showsSongMap = d.showsClock = d.showsSlideNotes = d.showsSpeakerTimer = false;
    d.showsChords = true;
    d.nextShows = AppSettings::StageNextStyle::Thumbnail;
    d.clock = AppSettings::ClockStyle::TwentyFourHour;
    d.lyricSize = AppSettings::StageLyricSize::ExtraLarge;
    d.backgroundHex = u"#202020"_s;
    d.whenAudienceBlanked = AppSettings::StageBlankBehavior::BlankStage;
    d.speakerTimerCountsPastZero = true;
    d.customCues = {u"Pray"_s, u""_s};
    d.cueDuration = CueDuration::UntilCleared;
    // Replaces the two default presets with an empty list, which has to come back empty and not be
    // filled with the defaults again.
    d.timerPresets = {};
    s.scriptureAndSongs = {
            u"ESV"_s,
            AppSettings::FirstScriptureSlide::PassageTitle,
            AppSettings::LongVerses::ShrinkToFit,
            12,
            4,
            false,
            u"123456"_s,
            false,
            AppSettings::CopyrightPosition::SeparateFinalSlide};
    s.library = {false, std::nullopt, false};
    // Port 80 is outside the allowed range. It is used here because the stored number has to
    // survive even when it would not be put to use.
    s.network = {80, true, false};
    // An action with an empty list is not the same as an action without an entry, so the key
    // "blank" must survive with no bindings.
    s.shortcuts.overrides = {{ActionID(u"go-live"_s), {u"cmd+l"_s, u"f5"_s}}, {ActionID(u"blank"_s), {}}};
    s.recents.scripturePassages = {
            RecentPassage{ScriptureReference{BibleBook(u"PSA"_s), {}}, TranslationID(u"WEB"_s)}};
    s.recents.scriptureThemeID = ModelID<Theme>::clean();
    s.recents.fonts = {FontChoice{u"Inter"_s, FontWeight::bold()}};
    // The second colour has channels between the 255 steps of a hex pair: 0.123 is 31.365 steps.
    // It comes back equal only if the channels are stored in finer steps than that.
    s.recents.colors = {RGBAColor{1, 0, 0, 1}, RGBAColor{0.123, 0.5, 0.25, 0.3}};
    s.recents.searches = {u"grace"_s};
    s.messages = {
            {SavedMessage{
                    QUuid::fromString(u"11111111-2222-4333-8444-555555555555"),
                    u"n"_s,
                    u"t"_s,
                    LiveMessageStyle::CornerBadge}},
            900};

    const QJsonObject written = encode(s);
    auto read = decode(written);
    ASSERT_TRUE(read.has_value()) << describe(read.error()).toStdString();
    EXPECT_EQ(*read, s);
    // Writing what was read gives the same text again, so repeated saving does not make the
    // document drift.
    EXPECT_EQ(compact(encode(*read)), compact(written));
    EXPECT_FALSE(written.value(u"library").toObject().contains(u"largeFileWarningBytes"));
    // 900 is above the auto-hide range of 0 to 600 and is written as it stands.
    EXPECT_EQ(written.value(u"messages").toObject().value(u"autoHideSeconds"), QJsonValue(900));
}

// A document written by another build: texts it does not know fall back, and the
// stored numbers are kept as they are.
TEST(AppSettings, ReadsWhatAnotherBuildWrote)
{
    // Each row makes one edit to the default document. A null pointer as value removes the key,
    // while the text "null" stores a JSON null; these are different inputs even where they read
    // alike. The check is a std::function, so that rows with different lambdas fit one array type.
    const struct
    {
        const char* name;
        QStringList path;
        const char* value; // JSON; none removes the key
        std::function<void(const AppSettings&)> check;
    } cases[] = {
            {"case name instead of stored text",
             {u"general"_s, u"interfaceTextSize"_s},
             R"("standard")",
             [](const AppSettings& s) {
                 // "standard" is the name in code, not the stored text "default", so it counts as
                 // unknown. The result is right only because the fallback is the same value.
                 EXPECT_EQ(s.general.interfaceTextSize, AppSettings::InterfaceTextSize::Standard);
             }},
            {"letter case differs",
             {u"general"_s, u"interfaceTextSize"_s},
             R"("Large")",
             [](const AppSettings& s) {
                 // Stored texts are matched by letter case: "Large" is unknown and falls back,
                 // while "large" in the next row is found.
                 EXPECT_EQ(s.general.interfaceTextSize, AppSettings::InterfaceTextSize::Standard);
             }},
            {"stored text",
             {u"general"_s, u"interfaceTextSize"_s},
             R"("large")",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.general.interfaceTextSize, AppSettings::InterfaceTextSize::Large);
             }},
            {"launch case name",
             {u"general"_s, u"onLaunch"_s},
             R"("showStartScreen")",
             [](const AppSettings& s) {
                 // Here the fallback differs from the named value, so this row shows plainly that
                 // names from the code are not accepted.
                 EXPECT_EQ(s.general.onLaunch, AppSettings::LaunchBehavior::ReopenLastPresentation);
             }},
            {"launch stored text",
             {u"general"_s, u"onLaunch"_s},
             R"("start-screen")",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.general.onLaunch, AppSettings::LaunchBehavior::ShowStartScreen);
             }},
            {"unknown long verses",
             {u"scriptureAndSongs"_s, u"longVerses"_s},
             R"("wrap")",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.scriptureAndSongs.longVerses, AppSettings::LongVerses::SplitAcrossSlides);
             }},
            {"unknown copyright position",
             {u"scriptureAndSongs"_s, u"copyrightPosition"_s},
             R"("middle")",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.scriptureAndSongs.copyrightPosition, AppSettings::CopyrightPosition::FirstSlide);
             }},
            {"unknown cue duration",
             {u"stageDisplay"_s, u"cueDuration"_s},
             R"("30s")",
             [](const AppSettings& s) {
                 // An unknown duration is not moved to the nearest known one or read as a number;
                 // it becomes the default of 15 seconds.
                 EXPECT_EQ(s.stageDisplay.cueDuration, CueDuration::FifteenSeconds);
             }},
            {"null threshold",
             {u"library"_s, u"largeFileWarningBytes"_s},
             "null",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.library.largeFileWarningBytes, std::nullopt);
             }},
            {"missing threshold",
             {u"library"_s, u"largeFileWarningBytes"_s},
             nullptr,
             [](const AppSettings& s) {
                 // An absent key and a null both mean no threshold. The default of 1000000000
                 // bytes is not put in its place.
                 EXPECT_EQ(s.library.largeFileWarningBytes, std::nullopt);
             }},
            {"largest threshold",
             {u"library"_s, u"largeFileWarningBytes"_s},
             "9223372036854775807",
             [](const AppSettings& s) {
                 // This number is 2 to the power of 63, less 1, which a double cannot hold
                 // exactly. It survives only if whole numbers stay integers from parsing to
                 // writing.
                 EXPECT_EQ(s.library.largeFileWarningBytes, std::numeric_limits<qint64>::max());
             }},
            {"port outside the range",
             {u"network"_s, u"port"_s},
             "80",
             [](const AppSettings& s) {
                 // The number is kept as stored and replaced only when asked for through
                 // effectivePort().
                 EXPECT_EQ(s.network.port, 80);
                 EXPECT_EQ(s.network.effectivePort(), 3000);
             }},
            {"unknown key in a section",
             {u"network"_s, u"tls"_s},
             "true",
             [](const AppSettings& s) {
                 // The unknown key is skipped without an error, leaving the section equal to its
                 // defaults.
                 EXPECT_EQ(s.network, AppSettings::Network());
             }},
            {"schema version beside the sections",
             {u"schemaVersion"_s},
             "1",
             [](const AppSettings& s) {
                 EXPECT_EQ(s, AppSettings());
             }},
            {"empty override list",
             {u"shortcuts"_s, u"overrides"_s},
             R"({"blank": [], "no-such-action": ["??"]})",
             [](const AppSettings& s) {
                 EXPECT_EQ(
                         s.shortcuts.overrides,
                         (QMap<ActionID, QList<QString>>{
                                 {ActionID(u"blank"_s), {}},
                                 {ActionID(u"no-such-action"_s), {u"??"_s}}}));
             }},
            {"no scripture theme",
             {u"recents"_s, u"scriptureThemeID"_s},
             "null",
             [](const AppSettings& s) {
                 EXPECT_FALSE(s.recents.scriptureThemeID.has_value());
             }},
            {"scripture theme",
             {u"recents"_s, u"scriptureThemeID"_s},
             R"("00000000-0000-0000-0000-000000000001")",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.recents.scriptureThemeID, ModelID<Theme>::clean());
             }},
            {"no saved messages",
             {u"messages"_s},
             R"({"saved": [], "autoHideSeconds": 0})",
             [](const AppSettings& s) {
                 // An empty list is taken at its word; the starter messages do not return.
                 EXPECT_TRUE(s.messages.saved.isEmpty());
             }},
            {"auto-hide beyond its range",
             {u"messages"_s, u"autoHideSeconds"_s},
             "900",
             [](const AppSettings& s) {
                 EXPECT_EQ(s.messages.autoHideSeconds, 900);
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The none pointer becomes nullopt, which makes changed() remove the key. Wrapping the
        // other branch in std::optional gives the two branches a common type.
        const QJsonObject input =
                changed(defaultDocument(), c.path, c.value ? std::optional(json(c.value)) : std::nullopt);
        auto read = decode(input);
        ASSERT_TRUE(read.has_value()) << describe(read.error()).toStdString();
        c.check(*read);
        // What is written back reads as the same document again.
        auto again = decode(encode(*read));
        ASSERT_TRUE(again.has_value());
        // Compares settings and not text, because the input may hold keys or choice texts that
        // writing does not reproduce.
        EXPECT_EQ(*again, *read);
    }
}

TEST(AppSettings, WritesBackOnlyWhatItKnows)
{
    // Each call returns a changed copy, so the edits pile up in input one after another.
    QJsonObject input = changed(defaultDocument(), {u"network"_s, u"tls"_s}, json("true"));
    input = changed(input, {u"library"_s, u"largeFileWarningBytes"_s}, json("null"));
    input = changed(input, {u"general"_s, u"appearance"_s}, json(R"("sepia")"));
    input = changed(input, {u"shortcuts"_s, u"overrides"_s}, json(R"({"blank": []})"));
    QJsonArray searches;
    // Twenty entries, to show that neither reading nor writing shortens the list; the check below
    // expects the same twenty in the same order.
    for (int i = 0; i < 20; ++i) {
        searches.append(u"search %1"_s.arg(i));
    }
    input = changed(input, {u"recents"_s, u"searches"_s}, searches);

    // One trip through the settings loses what they cannot hold: the unknown key goes, the null
    // threshold becomes an absent key, and "sepia" is written as "system". A later save therefore
    // replaces the unknown text for good.
    const QJsonObject written = encode(decode(input).value());
    EXPECT_FALSE(written.value(u"network").toObject().contains(u"tls"));
    EXPECT_FALSE(written.value(u"library").toObject().contains(u"largeFileWarningBytes"));
    EXPECT_EQ(written.value(u"general").toObject().value(u"appearance"), QJsonValue(u"system"_s));
    // The empty override list is information and stays, in contrast to the null threshold, which
    // is dropped.
    EXPECT_EQ(compact(written.value(u"shortcuts")), R"({"overrides":{"blank":[]}})");
    EXPECT_EQ(written.value(u"recents").toObject().value(u"searches"), QJsonValue(searches));
    EXPECT_EQ(compact(encode(AppSettings())), compact(defaultDocument()));
}

TEST(AppSettings, EffectivePortKeepsOnlyPortsInTheRange)
{
    // The rows stand on both sides of each bound. A port outside the range gives the default 3000
    // and not the nearest bound, so 1023 does not become 1024. The negative and the largest number
    // show that the test is made on the full 64-bit value.
    const struct
    {
        qint64 port;
        qint64 effective;
    } cases[] = {
            {3000, 3000},
            {1024, 1024},
            {65534, 65534},
            {1023, 3000},
            {65535, 3000},
            {80, 3000},
            {-1, 3000},
            {std::numeric_limits<qint64>::max(), 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        AppSettings::Network network;
        network.port = c.port;
        EXPECT_EQ(network.effectivePort(), c.effective);
        // Asking for the effective port must not write it back, or the stored number would be lost
        // at the next save.
        EXPECT_EQ(network.port, c.port);
    }
}

TEST(AppSettings, DamagedDocumentFailsWithKindAndPath)
{
    // Each row damages one place, and the whole read must fail. The kinds follow a pattern: a
    // wrong JSON type is TypeMismatch, a null where a value is needed is ValueNotFound, an absent
    // key is KeyNotFound, and the right type with content that cannot be used is DataCorrupted.
    const struct
    {
        const char* name;
        // Where the edit is made, which is not always where the error is reported: putting
        // {"go-live": [1]} at shortcuts/overrides fails two levels deeper, at go-live and "Index
        // 0".
        QStringList path;
        const char* value; // JSON; none removes the key
        // A port of 3000.5 or 1e19 is a JSON number, so its type is right, but it does not fit a
        // 64-bit integer, whose largest value is about 9.2e18; hence DataCorrupted. A UUID in
        // braces is refused in the same way, although Qt's own QUuid::fromString accepts that
        // form.
        Kind kind;
        // For an absent key the path still ends with the name of that key, so the reader of the
        // message sees what was expected.
        QStringList errorPath;
    } cases[] = {
            {"number for a choice",
             {u"stageDisplay"_s, u"clock"_s},
             "24",
             Kind::TypeMismatch,
             {u"stageDisplay"_s, u"clock"_s}},
            {"boolean for a choice",
             {u"general"_s, u"appearance"_s},
             "true",
             Kind::TypeMismatch,
             {u"general"_s, u"appearance"_s}},
            {"null for a choice",
             {u"general"_s, u"appearance"_s},
             "null",
             Kind::ValueNotFound,
             {u"general"_s, u"appearance"_s}},
            {"missing required key",
             {u"general"_s, u"checkForUpdatesAutomatically"_s},
             nullptr,
             Kind::KeyNotFound,
             {u"general"_s, u"checkForUpdatesAutomatically"_s}},
            {"missing section", {u"messages"_s}, nullptr, Kind::KeyNotFound, {u"messages"_s}},
            {"section not an object", {u"network"_s}, "[]", Kind::TypeMismatch, {u"network"_s}},
            {"null section", {u"library"_s}, "null", Kind::ValueNotFound, {u"library"_s}},
            {"text for a port",
             {u"network"_s, u"port"_s},
             R"("3000")",
             Kind::TypeMismatch,
             {u"network"_s, u"port"_s}},
            {"fractional port",
             {u"network"_s, u"port"_s},
             "3000.5",
             Kind::DataCorrupted,
             {u"network"_s, u"port"_s}},
            {"port beyond 64 bits",
             {u"network"_s, u"port"_s},
             "1e19",
             Kind::DataCorrupted,
             {u"network"_s, u"port"_s}},
            {"text for an optional number",
             {u"library"_s, u"largeFileWarningBytes"_s},
             R"("big")",
             Kind::TypeMismatch,
             {u"library"_s, u"largeFileWarningBytes"_s}},
            {"number for optional text",
             {u"countdown"_s, u"textColorHex"_s},
             "5",
             Kind::TypeMismatch,
             {u"countdown"_s, u"textColorHex"_s}},
            {"text for a logo",
             {u"screens"_s, u"logo"_s},
             R"("logo.png")",
             Kind::TypeMismatch,
             {u"screens"_s, u"logo"_s}},
            {"screen setup not an object",
             {u"screens"_s, u"setup"_s},
             "true",
             Kind::TypeMismatch,
             {u"screens"_s, u"setup"_s}},
            {"missing overrides",
             {u"shortcuts"_s, u"overrides"_s},
             nullptr,
             Kind::KeyNotFound,
             {u"shortcuts"_s, u"overrides"_s}},
            {"binding list not an array",
             {u"shortcuts"_s, u"overrides"_s},
             R"({"go-live": "cmd+l"})",
             Kind::TypeMismatch,
             {u"shortcuts"_s, u"overrides"_s, u"go-live"_s}},
            {"binding not text",
             {u"shortcuts"_s, u"overrides"_s},
             R"({"go-live": [1]})",
             Kind::TypeMismatch,
             {u"shortcuts"_s, u"overrides"_s, u"go-live"_s, u"Index 0"_s}},
            {"missing searches",
             {u"recents"_s, u"searches"_s},
             nullptr,
             Kind::KeyNotFound,
             {u"recents"_s, u"searches"_s}},
            {"theme not a UUID",
             {u"recents"_s, u"scriptureThemeID"_s},
             R"("clean")",
             Kind::DataCorrupted,
             {u"recents"_s, u"scriptureThemeID"_s}},
            {"colour not a colour",
             {u"recents"_s, u"colors"_s},
             R"(["#GG0000"])",
             Kind::DataCorrupted,
             {u"recents"_s, u"colors"_s, u"Index 0"_s}},
            {"font without weight",
             {u"recents"_s, u"fonts"_s},
             R"([{"family": "Inter"}])",
             Kind::KeyNotFound,
             {u"recents"_s, u"fonts"_s, u"Index 0"_s, u"weight"_s}},
            {"slide reference without name",
             {u"countdown"_s, u"announcementSlides"_s},
             R"([{"id": "0B6B2D2C-8D1F-4C8A-9E57-4A1E2C3D4E5F"}])",
             Kind::KeyNotFound,
             {u"countdown"_s, u"announcementSlides"_s, u"Index 0"_s, u"name"_s}},
            {"slide reference id not a UUID",
             {u"countdown"_s, u"announcementSlides"_s},
             R"([{"id": "{0B6B2D2C-8D1F-4C8A-9E57-4A1E2C3D4E5F}", "name": "x"}])",
             Kind::DataCorrupted,
             {u"countdown"_s, u"announcementSlides"_s, u"Index 0"_s, u"id"_s}},
            {"timer preset without seconds",
             {u"stageDisplay"_s, u"timerPresets"_s},
             R"([{"name": "Talk"}])",
             Kind::KeyNotFound,
             {u"stageDisplay"_s, u"timerPresets"_s, u"Index 0"_s, u"seconds"_s}},
            {"cue not text",
             {u"stageDisplay"_s, u"customCues"_s},
             R"(["Pray", null])",
             Kind::ValueNotFound,
             {u"stageDisplay"_s, u"customCues"_s, u"Index 1"_s}},
            {"saved message without text",
             {u"messages"_s, u"saved"_s},
             R"([{"id": "A41F7E20-5B93-4D6A-8C1E-2F07B9D4C001", "name": "n"}])",
             Kind::KeyNotFound,
             {u"messages"_s, u"saved"_s, u"Index 0"_s, u"text"_s}},
            {"null auto-hide",
             {u"messages"_s, u"autoHideSeconds"_s},
             "null",
             Kind::ValueNotFound,
             {u"messages"_s, u"autoHideSeconds"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject input =
                changed(defaultDocument(), c.path, c.value ? std::optional(json(c.value)) : std::nullopt);
        auto read = decode(input);
        // Has to end the row when the read succeeds, because error() is read next.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << describe(read.error()).toStdString();
        EXPECT_EQ(read.error().codingPath, c.errorPath) << read.error().codingPath.join(u'/').toStdString();
    }

    // An array is valid JSON of the wrong type, while the cut-off text below is not JSON at all.
    // The two are told apart by kind.
    auto notAnObject = decodeJson<AppSettings>(QByteArray("[]"));
    ASSERT_FALSE(notAnObject.has_value());
    EXPECT_EQ(notAnObject.error().kind, Kind::TypeMismatch);
    auto notJson = decodeJson<AppSettings>(QByteArray("{\"general\": {"));
    ASSERT_FALSE(notJson.has_value());
    EXPECT_EQ(notJson.error().kind, Kind::DataCorrupted);
}

TEST(AppSettings, NonFiniteNumberFailsTheEncodeWithItsPath)
{
    AppSettings settings;
    // JSON has no way to write NaN, so encoding has to fail instead of storing something else in
    // its place. The first colour is valid, which makes the expected path point at "Index 1" and
    // shows that the position is tracked down to the channel.
    settings.recents.colors = {RGBAColor{1, 1, 1, 1}, RGBAColor{std::nan(""), 0, 0, 1}};
    auto written = encodeJson(settings);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().codingPath, (QStringList{u"recents"_s, u"colors"_s, u"Index 1"_s, u"red"_s}));
}

TEST(AppSettings, EveryChoiceReadsLenientlyAndRoundTrips)
{
    using S = AppSettings;
    // A row gives a label, the stored texts and the default value. The texts are what saved
    // documents contain, so changing one would make older documents fall back to the default.
    testsupport::checkChoice<S::Appearance>(
            {"Appearance", {u"system"_s, u"light"_s, u"dark"_s}, S::Appearance::System});
    testsupport::checkChoice<S::InterfaceTextSize>(
            {"InterfaceTextSize", {u"default"_s, u"large"_s, u"larger"_s}, S::InterfaceTextSize::Standard});
    // The default need not be the first text in the list: here it is the second, as it is for
    // LongVerses further down.
    testsupport::checkChoice<S::LaunchBehavior>(
            {"LaunchBehavior",
             {u"start-screen"_s, u"reopen-last"_s},
             S::LaunchBehavior::ReopenLastPresentation});
    testsupport::checkChoice<S::IdleScreen>(
            {"IdleScreen", {u"logo"_s, u"black"_s, u"wordmark"_s}, S::IdleScreen::Logo});
    testsupport::checkChoice<S::CountdownEnd>(
            {"CountdownEnd", {u"go-live"_s, u"hold"_s, u"show-logo"_s}, S::CountdownEnd::GoLive});
    testsupport::checkChoice<S::StageNextStyle>(
            {"StageNextStyle", {u"text"_s, u"thumbnail"_s}, S::StageNextStyle::Text});
    testsupport::checkChoice<S::ClockStyle>(
            {"ClockStyle", {u"12-hour"_s, u"24-hour"_s}, S::ClockStyle::TwelveHour});
    testsupport::checkChoice<S::StageLyricSize>(
            {"StageLyricSize", {u"normal"_s, u"large"_s, u"extra-large"_s}, S::StageLyricSize::Normal});
    testsupport::checkChoice<S::StageBlankBehavior>(
            {"StageBlankBehavior", {u"show-notice"_s, u"blank-stage"_s}, S::StageBlankBehavior::ShowNotice});
    testsupport::checkChoice<S::FirstScriptureSlide>(
            {"FirstScriptureSlide", {u"verse"_s, u"passage-title"_s}, S::FirstScriptureSlide::Verse});
    testsupport::checkChoice<S::LongVerses>(
            {"LongVerses", {u"shrink"_s, u"split"_s}, S::LongVerses::SplitAcrossSlides});
    testsupport::checkChoice<S::CopyrightPosition>(
            {"CopyrightPosition",
             {u"first"_s, u"last"_s, u"every"_s, u"separate"_s},
             S::CopyrightPosition::FirstSlide});
}

TEST(AppSettings, CaseNamesAreNotStoredTexts)
{
    using S = AppSettings;
    // The decoded result is compared directly with a plain value, so a decode that fails would
    // fail this check too.
    EXPECT_EQ(
            decodeJsonValue<S::InterfaceTextSize>(QJsonValue(u"standard"_s)),
            S::InterfaceTextSize::Standard);
    EXPECT_EQ(decodeJsonValue<S::InterfaceTextSize>(QJsonValue(u"Large"_s)), S::InterfaceTextSize::Standard);
    EXPECT_EQ(
            decodeJsonValue<S::LaunchBehavior>(QJsonValue(u"showStartScreen"_s)),
            S::LaunchBehavior::ReopenLastPresentation);
    EXPECT_EQ(decodeJsonValue<S::LongVerses>(QJsonValue(u"shrinkToFit"_s)), S::LongVerses::SplitAcrossSlides);
    // The lookup itself reports unknown text as none. Falling back to the default is added by the
    // decoding step, so code that calls the lookup directly has to handle none.
    EXPECT_EQ(settingsChoiceFromRawValue<S::ClockStyle>(u"twentyFourHour"), std::nullopt);
}

TEST(AppSettingsRecents, NoteColorPutsTheColorFirstWithoutLookalikes)
{
    const RGBAColor red{1, 0, 0, 1};
    const RGBAColor green{0, 1, 0, 1};
    const RGBAColor blue{0, 0, 1, 1};
    // Colours are alike when their channels, clamped and rounded to 0 to 255, are equal. A green
    // of 0.001 is 0.255 of a step and rounds to 0, so it counts as red; an alpha of 0.999 gives
    // 254.7 and rounds to 255, which is opaque. An alpha of 0.5 stays a colour of its own. All
    // entries like the noted colour go, the noted one goes to the front, and the others keep their
    // order.
    const struct
    {
        const char* name;
        QList<RGBAColor> before;
        RGBAColor noted;
        QList<RGBAColor> after;
    } cases[] = {
            {"into an empty list", {}, red, {red}},
            {"already in the list moves to the front", {green, red, blue}, red, {red, green, blue}},
            {"channels that round alike are one colour",
             {green, RGBAColor{1.0, 0.001, 0, 1}},
             red,
             {red, green}},
            {"alpha 0.999 is opaque", {RGBAColor{1, 0, 0, 0.999}, green}, red, {red, green}},
            {"translucent differs from opaque",
             {red},
             RGBAColor{1, 0, 0, 0.5},
             {RGBAColor{1, 0, 0, 0.5}, red}},
            {"out-of-range alpha counts as clamped", {RGBAColor{1, 0, 0, 1.5}}, red, {red}},
            {"every lookalike goes",
             {red, green, RGBAColor{1, 0, 0, 1}},
             RGBAColor{1, 0.0001, 0, 1},
             {RGBAColor{1, 0.0001, 0, 1}, green}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings::Recents recents;
        // Set directly, so that the starting list can hold lookalikes that noteColor() would have
        // removed.
        recents.colors = c.before;
        recents.noteColor(c.noted);
        EXPECT_EQ(recents.colors, c.after);
    }
}

TEST(AppSettingsRecents, NoteColorKeepsTwelve)
{
    AppSettings::Recents recents;
    for (int i = 0; i < 20; ++i) {
        // Neighbours lie a full step of 1/255 apart, so no two of them are alike and only the
        // limit can shorten the list.
        recents.colors.append(RGBAColor{i / 255.0, 0, 0, 1});
    }
    // A longer list read from a file is cut by the next colour, not before.
    EXPECT_EQ(recents.colors.size(), 20);
    const RGBAColor noted{0, 0, 1, 1};
    recents.noteColor(noted);
    ASSERT_EQ(recents.colors.size(), 12);
    EXPECT_EQ(recents.colors.first(), noted);
    // The noted colour takes one of the twelve places, leaving eleven for the old entries 0 to 10;
    // entries 11 to 19 are dropped from the end.
    EXPECT_EQ(recents.colors.last(), (RGBAColor{10 / 255.0, 0, 0, 1}));

    AppSettings::Recents twelve;
    // Builds the list through noteColor() alone. With thirteen distinct colours the newest, 13,
    // ends up first and the oldest, 1, is pushed out, so 2 is last.
    for (int i = 1; i <= 13; ++i) {
        twelve.noteColor(RGBAColor{i / 255.0, 0, 0, 1});
    }
    ASSERT_EQ(twelve.colors.size(), 12);
    EXPECT_EQ(twelve.colors.first(), (RGBAColor{13 / 255.0, 0, 0, 1}));
    EXPECT_EQ(twelve.colors.last(), (RGBAColor{2 / 255.0, 0, 0, 1}));
}

} // namespace
} // namespace qm
