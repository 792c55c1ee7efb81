#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"
#include "model/core/RGBAColor.h"
#include "model/screens/ScreenSetup.h"
#include "model/settings/ActionID.h"
#include "model/settings/CueDuration.h"
#include "model/settings/RecentPassage.h"
#include "model/settings/SavedMessage.h"
#include "model/settings/SettingsChoice.h"
#include "model/theme/Background.h"
#include "model/theme/FontChoice.h"

#include <QHashFunctions>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// Every preference of the program, in ten sections, each field with its default. The
// settings file is this document as JSON; the file store adds the top-level
// "schemaVersion" and fills in keys an older file lacks before decoding, so decoding
// here is strict: every key of a field that is not optional must be there. Only the
// multiple-choice fields read leniently (an unknown text becomes the choice's
// fallback). Unknown keys are ignored and not kept.
struct AppSettings
{
    // Choices. Each fallback is the default of the field that uses it.
    enum class Appearance {
        System,
        Light,
        Dark,
    };
    enum class InterfaceTextSize {
        Standard, // stored as "default"
        Large,
        Larger,
    };
    enum class LaunchBehavior {
        ShowStartScreen,
        ReopenLastPresentation,
    };
    enum class IdleScreen {
        Logo,
        Black,
        Wordmark,
    };
    enum class CountdownEnd {
        GoLive,
        Hold,
        ShowLogo,
    };
    enum class StageNextStyle {
        Text,
        Thumbnail,
    };
    enum class ClockStyle {
        TwelveHour,
        TwentyFourHour,
    };
    enum class StageLyricSize {
        Normal,
        Large,
        ExtraLarge,
    };
    enum class StageBlankBehavior {
        ShowNotice,
        BlankStage,
    };
    enum class FirstScriptureSlide {
        Verse,
        PassageTitle,
    };
    enum class LongVerses {
        ShrinkToFit,
        SplitAcrossSlides,
    };
    enum class CopyrightPosition {
        FirstSlide,
        LastSlide,
        EverySlide,
        SeparateFinalSlide,
    };

    // A closed range of whole numbers.
    struct IntRange
    {
        qint64 lowerBound = 0;
        qint64 upperBound = 0;

        [[nodiscard]] constexpr bool contains(qint64 value) const
        {
            return value >= lowerBound && value <= upperBound;
        }
        friend bool operator==(const IntRange&, const IntRange&) = default;
    };

    struct General
    {
        Appearance appearance = Appearance::System;
        InterfaceTextSize interfaceTextSize = InterfaceTextSize::Standard;
        LaunchBehavior onLaunch = LaunchBehavior::ReopenLastPresentation;
        bool keepAwakeWhileLive = true;
        bool silenceNotificationsWhileLive = false;
        bool confirmBeforeSendingCue = false;
        bool checkForUpdatesAutomatically = true;

        friend bool operator==(const General&, const General&) = default;

        [[nodiscard]] static Decoded<General> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct Screens
    {
        IdleScreen idleScreen = IdleScreen::Logo;
        qint64 defaultTransitionMilliseconds = 300;
        bool askBeforeGoingLiveWithNoAudienceScreen = true;
        std::optional<MediaRef> logo;
        QString logoBackgroundHex = QStringLiteral("#000000");
        ScreenSetup setup;

        friend bool operator==(const Screens&, const Screens&) = default;

        [[nodiscard]] static Decoded<Screens> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    // A saved slide of the library, with its name as it was when chosen.
    struct SavedSlideReference
    {
        QUuid id;
        QString name;

        friend bool operator==(const SavedSlideReference&, const SavedSlideReference&) = default;
        friend size_t qHash(const SavedSlideReference& r, size_t seed = 0)
        {
            return qHashMulti(seed, r.id, r.name);
        }

        [[nodiscard]] static Decoded<SavedSlideReference> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct Countdown
    {
        qint64 defaultDurationSeconds = 600;
        CountdownEnd atZero = CountdownEnd::GoLive;
        std::optional<QString> textColorHex;
        std::optional<Background> background;
        bool announcementLoop = false;
        qint64 announcementSlideSeconds = 8;
        QList<SavedSlideReference> announcementSlides; // in showing order

        friend bool operator==(const Countdown&, const Countdown&) = default;

        [[nodiscard]] static Decoded<Countdown> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct TimerPreset
    {
        QString name;
        qint64 seconds = 0;

        friend bool operator==(const TimerPreset&, const TimerPreset&) = default;

        [[nodiscard]] static Decoded<TimerPreset> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct StageDisplay
    {
        bool showsNext = true;
        bool showsSongMap = true;
        bool showsClock = true;
        bool showsSlideNotes = true;
        bool showsSpeakerTimer = true;
        bool showsChords = false;
        StageNextStyle nextShows = StageNextStyle::Text;
        ClockStyle clock = ClockStyle::TwelveHour;
        StageLyricSize lyricSize = StageLyricSize::Normal;
        std::optional<QString> backgroundHex; // none: the stage's own background
        StageBlankBehavior whenAudienceBlanked = StageBlankBehavior::ShowNotice;
        bool speakerTimerCountsPastZero = false;
        QList<QString> customCues;
        CueDuration cueDuration = CueDuration::FifteenSeconds;
        QList<TimerPreset> timerPresets = defaultTimerPresets(); // in display order

        // Offered by every installation besides the custom cues; not stored.
        [[nodiscard]] static const QList<QString>& builtInCues();
        [[nodiscard]] static QList<TimerPreset> defaultTimerPresets();

        friend bool operator==(const StageDisplay&, const StageDisplay&) = default;

        [[nodiscard]] static Decoded<StageDisplay> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct ScriptureAndSongs
    {
        QString defaultTranslation = fallbackTranslation();
        FirstScriptureSlide firstScriptureSlide = FirstScriptureSlide::Verse;
        LongVerses longVerses = LongVerses::SplitAcrossSlides;
        qint64 minimumScriptureTextSize = 48;
        qint64 songLinesPerSlide = 2;
        bool showsSongCopyright = true;
        QString ccliLicenseNumber;
        bool showsTranslationCopyright = true;
        CopyrightPosition copyrightPosition = CopyrightPosition::FirstSlide;

        [[nodiscard]] static QString fallbackTranslation() { return QStringLiteral("KJV"); }

        friend bool operator==(const ScriptureAndSongs&, const ScriptureAndSongs&) = default;

        [[nodiscard]] static Decoded<ScriptureAndSongs> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct Library
    {
        bool convertsVideosAutomatically = true;
        // Bytes above which an import warns; none means no threshold, which a
        // decoded document keeps (a missing key is none, not the default).
        std::optional<qint64> largeFileWarningBytes = 1'000'000'000;
        bool offersToAddMediaFromOtherPresentations = true;

        friend bool operator==(const Library&, const Library&) = default;

        [[nodiscard]] static Decoded<Library> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    // The network viewer server.
    struct Network
    {
        static constexpr IntRange portRange{1024, 65534};
        static constexpr qint64 defaultPort = 3000;

        // Stored as given, also outside the range; only effectivePort replaces it.
        qint64 port = defaultPort;
        bool startsWhenQuillmereOpens = false;
        bool turnsOffWhenLiveEnds = true;

        [[nodiscard]] constexpr qint64 effectivePort() const
        {
            return portRange.contains(port) ? port : defaultPort;
        }

        friend bool operator==(const Network&, const Network&) = default;

        [[nodiscard]] static Decoded<Network> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct Shortcuts
    {
        // Per command, the key bindings in their text form that replace its defaults
        // (an empty list: no keys at all). Neither commands nor bindings are checked,
        // so what a newer build saved is written back as it was.
        QMap<ActionID, QList<QString>> overrides;

        friend bool operator==(const Shortcuts&, const Shortcuts&) = default;

        [[nodiscard]] static Decoded<Shortcuts> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    // Lists newest first. Their lengths are kept by the operations that add to them,
    // so a longer list read from a file stays until the next addition.
    struct Recents
    {
        static constexpr qsizetype colorLimit = 12;

        QList<RecentPassage> scripturePassages;
        std::optional<ModelID<Theme>> scriptureThemeID;
        QList<FontChoice> fonts;
        QList<RGBAColor> colors;
        QList<QString> searches;

        // Puts the colour first with its exact components, dropping the colours that
        // look the same written as hex (alpha included only when not opaque), and
        // keeps at most colorLimit.
        void noteColor(const RGBAColor& color);

        friend bool operator==(const Recents&, const Recents&) = default;

        [[nodiscard]] static Decoded<Recents> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    struct Messages
    {
        static constexpr IntRange autoHideRange{0, 600};

        // The starters are only the default: an empty stored list stays empty.
        QList<SavedMessage> saved = SavedMessage::starters();
        // Below 1 means messages stay until hidden. Not clamped.
        qint64 autoHideSeconds = 0;

        friend bool operator==(const Messages&, const Messages&) = default;

        [[nodiscard]] static Decoded<Messages> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    // The version of this document's layout. The settings file store writes and
    // checks it; the document's own coding does not.
    static constexpr int schemaVersion = 1;

    General general;
    Screens screens;
    Countdown countdown;
    StageDisplay stageDisplay;
    ScriptureAndSongs scriptureAndSongs;
    Library library;
    Network network;
    Shortcuts shortcuts;
    Recents recents;
    Messages messages;

    friend bool operator==(const AppSettings&, const AppSettings&) = default;

    [[nodiscard]] static Decoded<AppSettings> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

// The factor applied to the stage display's lyric text size.
[[nodiscard]] constexpr double scale(AppSettings::StageLyricSize size)
{
    switch (size) {
    case AppSettings::StageLyricSize::Normal:
        break;
    case AppSettings::StageLyricSize::Large:
        return 1.2;
    case AppSettings::StageLyricSize::ExtraLarge:
        return 1.4;
    }
    return 1.0;
}

constexpr auto rawTexts(std::type_identity<AppSettings::Appearance>)
{
    using E = AppSettings::Appearance;
    return std::to_array<RawText<E>>({{E::System, u"system"}, {E::Light, u"light"}, {E::Dark, u"dark"}});
}
constexpr SettingsFallback<AppSettings::Appearance> settingsFallback(
        std::type_identity<AppSettings::Appearance>)
{
    return {AppSettings::Appearance::System};
}

constexpr auto rawTexts(std::type_identity<AppSettings::InterfaceTextSize>)
{
    using E = AppSettings::InterfaceTextSize;
    return std::to_array<RawText<E>>(
            {{E::Standard, u"default"}, {E::Large, u"large"}, {E::Larger, u"larger"}});
}
constexpr SettingsFallback<AppSettings::InterfaceTextSize> settingsFallback(
        std::type_identity<AppSettings::InterfaceTextSize>)
{
    return {AppSettings::InterfaceTextSize::Standard};
}

constexpr auto rawTexts(std::type_identity<AppSettings::LaunchBehavior>)
{
    using E = AppSettings::LaunchBehavior;
    return std::to_array<RawText<E>>(
            {{E::ShowStartScreen, u"start-screen"}, {E::ReopenLastPresentation, u"reopen-last"}});
}
constexpr SettingsFallback<AppSettings::LaunchBehavior> settingsFallback(
        std::type_identity<AppSettings::LaunchBehavior>)
{
    return {AppSettings::LaunchBehavior::ReopenLastPresentation};
}

constexpr auto rawTexts(std::type_identity<AppSettings::IdleScreen>)
{
    using E = AppSettings::IdleScreen;
    return std::to_array<RawText<E>>({{E::Logo, u"logo"}, {E::Black, u"black"}, {E::Wordmark, u"wordmark"}});
}
constexpr SettingsFallback<AppSettings::IdleScreen> settingsFallback(
        std::type_identity<AppSettings::IdleScreen>)
{
    return {AppSettings::IdleScreen::Logo};
}

constexpr auto rawTexts(std::type_identity<AppSettings::CountdownEnd>)
{
    using E = AppSettings::CountdownEnd;
    return std::to_array<RawText<E>>(
            {{E::GoLive, u"go-live"}, {E::Hold, u"hold"}, {E::ShowLogo, u"show-logo"}});
}
constexpr SettingsFallback<AppSettings::CountdownEnd> settingsFallback(
        std::type_identity<AppSettings::CountdownEnd>)
{
    return {AppSettings::CountdownEnd::GoLive};
}

constexpr auto rawTexts(std::type_identity<AppSettings::StageNextStyle>)
{
    using E = AppSettings::StageNextStyle;
    return std::to_array<RawText<E>>({{E::Text, u"text"}, {E::Thumbnail, u"thumbnail"}});
}
constexpr SettingsFallback<AppSettings::StageNextStyle> settingsFallback(
        std::type_identity<AppSettings::StageNextStyle>)
{
    return {AppSettings::StageNextStyle::Text};
}

constexpr auto rawTexts(std::type_identity<AppSettings::ClockStyle>)
{
    using E = AppSettings::ClockStyle;
    return std::to_array<RawText<E>>({{E::TwelveHour, u"12-hour"}, {E::TwentyFourHour, u"24-hour"}});
}
constexpr SettingsFallback<AppSettings::ClockStyle> settingsFallback(
        std::type_identity<AppSettings::ClockStyle>)
{
    return {AppSettings::ClockStyle::TwelveHour};
}

constexpr auto rawTexts(std::type_identity<AppSettings::StageLyricSize>)
{
    using E = AppSettings::StageLyricSize;
    return std::to_array<RawText<E>>(
            {{E::Normal, u"normal"}, {E::Large, u"large"}, {E::ExtraLarge, u"extra-large"}});
}
constexpr SettingsFallback<AppSettings::StageLyricSize> settingsFallback(
        std::type_identity<AppSettings::StageLyricSize>)
{
    return {AppSettings::StageLyricSize::Normal};
}

constexpr auto rawTexts(std::type_identity<AppSettings::StageBlankBehavior>)
{
    using E = AppSettings::StageBlankBehavior;
    return std::to_array<RawText<E>>({{E::ShowNotice, u"show-notice"}, {E::BlankStage, u"blank-stage"}});
}
constexpr SettingsFallback<AppSettings::StageBlankBehavior> settingsFallback(
        std::type_identity<AppSettings::StageBlankBehavior>)
{
    return {AppSettings::StageBlankBehavior::ShowNotice};
}

constexpr auto rawTexts(std::type_identity<AppSettings::FirstScriptureSlide>)
{
    using E = AppSettings::FirstScriptureSlide;
    return std::to_array<RawText<E>>({{E::Verse, u"verse"}, {E::PassageTitle, u"passage-title"}});
}
constexpr SettingsFallback<AppSettings::FirstScriptureSlide> settingsFallback(
        std::type_identity<AppSettings::FirstScriptureSlide>)
{
    return {AppSettings::FirstScriptureSlide::Verse};
}

constexpr auto rawTexts(std::type_identity<AppSettings::LongVerses>)
{
    using E = AppSettings::LongVerses;
    return std::to_array<RawText<E>>({{E::ShrinkToFit, u"shrink"}, {E::SplitAcrossSlides, u"split"}});
}
constexpr SettingsFallback<AppSettings::LongVerses> settingsFallback(
        std::type_identity<AppSettings::LongVerses>)
{
    return {AppSettings::LongVerses::SplitAcrossSlides};
}

constexpr auto rawTexts(std::type_identity<AppSettings::CopyrightPosition>)
{
    using E = AppSettings::CopyrightPosition;
    return std::to_array<RawText<E>>({
            {E::FirstSlide, u"first"},
            {E::LastSlide, u"last"},
            {E::EverySlide, u"every"},
            {E::SeparateFinalSlide, u"separate"},
    });
}
constexpr SettingsFallback<AppSettings::CopyrightPosition> settingsFallback(
        std::type_identity<AppSettings::CopyrightPosition>)
{
    return {AppSettings::CopyrightPosition::FirstSlide};
}

} // namespace qm
