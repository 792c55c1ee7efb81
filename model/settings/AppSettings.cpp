/*
 * Converts the settings to and from JSON, one object per section, with the root object holding the
 * ten sections under their own keys. Each fromJson and toJson pair shares a set of key names, and
 * a field read as optional is written with writeOptional, so a new or renamed field has to change
 * in both functions. Shortcuts and saved slide references pass through an intermediate text form,
 * because their identifiers are not stored directly. Numbers, colours and lists are taken over
 * without range checks in these functions. The recent colours also have an update rule of their
 * own, in noteColor.
 */
#include "model/settings/AppSettings.h"

#include "model/coding/JsonFieldReader.h"
#include "model/settings/UuidText.h"

using namespace Qt::StringLiterals;

namespace qm {

using detail::UuidText;

// The reader fills the General passed to the lambda, key by key. The key texts are the stored
// format, so renaming a member is harmless while renaming its key cuts it off from settings
// already saved.
Decoded<AppSettings::General> AppSettings::General::fromJson(const JsonReader& in)
{
    return decodeRecord<General>(in, [](JsonFieldReader& fields, General& g) {
        fields.required(u"appearance", g.appearance);
        fields.required(u"interfaceTextSize", g.interfaceTextSize);
        fields.required(u"onLaunch", g.onLaunch);
        fields.required(u"keepAwakeWhileLive", g.keepAwakeWhileLive);
        fields.required(u"silenceNotificationsWhileLive", g.silenceNotificationsWhileLive);
        fields.required(u"confirmBeforeSendingCue", g.confirmBeforeSendingCue);
        fields.required(u"checkForUpdatesAutomatically", g.checkForUpdatesAutomatically);
    });
}

QJsonValue AppSettings::General::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"appearance", appearance)
            .write(u"interfaceTextSize", interfaceTextSize)
            .write(u"onLaunch", onLaunch)
            .write(u"keepAwakeWhileLive", keepAwakeWhileLive)
            .write(u"silenceNotificationsWhileLive", silenceNotificationsWhileLive)
            .write(u"confirmBeforeSendingCue", confirmBeforeSendingCue)
            .write(u"checkForUpdatesAutomatically", checkForUpdatesAutomatically);
    return object.take();
}

// The logo is the one field here that may be absent. Its background colour is required all the
// same, so the colour is kept while no logo is set.
Decoded<AppSettings::Screens> AppSettings::Screens::fromJson(const JsonReader& in)
{
    return decodeRecord<Screens>(in, [](JsonFieldReader& fields, Screens& s) {
        fields.required(u"idleScreen", s.idleScreen);
        // The unit is part of the key: this duration is in milliseconds, while the countdown,
        // message and timer preset durations are in seconds.
        fields.required(u"defaultTransitionMilliseconds", s.defaultTransitionMilliseconds);
        fields.required(u"askBeforeGoingLiveWithNoAudienceScreen", s.askBeforeGoingLiveWithNoAudienceScreen);
        fields.optional(u"logo", s.logo);
        fields.required(u"logoBackgroundHex", s.logoBackgroundHex);
        fields.required(u"setup", s.setup);
    });
}

QJsonValue AppSettings::Screens::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"idleScreen", idleScreen)
            .write(u"defaultTransitionMilliseconds", defaultTransitionMilliseconds)
            .write(u"askBeforeGoingLiveWithNoAudienceScreen", askBeforeGoingLiveWithNoAudienceScreen)
            .writeOptional(u"logo", logo)
            .write(u"logoBackgroundHex", logoBackgroundHex)
            .write(u"setup", setup);
    return object.take();
}

Decoded<AppSettings::SavedSlideReference> AppSettings::SavedSlideReference::fromJson(const JsonReader& in)
{
    return decodeRecord<SavedSlideReference>(in, [](JsonFieldReader& fields, SavedSlideReference& r) {
        // The id is read through a UuidText, which handles the text form, and its value is then
        // copied into the reference.
        UuidText id;
        fields.required(u"id", id);
        fields.required(u"name", r.name);
        r.id = id.value;
    });
}

QJsonValue AppSettings::SavedSlideReference::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // The id is written as ready-made JSON in its canonical text, the counterpart of the UuidText
    // used for reading. The name is stored beside it, so the reference carries a name without the
    // slide being looked up.
    object.writeJson(u"id", detail::canonicalUuidText(id)).write(u"name", name);
    return object.take();
}

// Text colour and background are separate optionals, so either can be set without the other, and
// an unset one stays distinct from any chosen value. The announcement fields are required even
// when no slides are listed, since an empty list is still a value.
Decoded<AppSettings::Countdown> AppSettings::Countdown::fromJson(const JsonReader& in)
{
    return decodeRecord<Countdown>(in, [](JsonFieldReader& fields, Countdown& c) {
        fields.required(u"defaultDurationSeconds", c.defaultDurationSeconds);
        fields.required(u"atZero", c.atZero);
        fields.optional(u"textColorHex", c.textColorHex);
        fields.optional(u"background", c.background);
        fields.required(u"announcementLoop", c.announcementLoop);
        fields.required(u"announcementSlideSeconds", c.announcementSlideSeconds);
        fields.required(u"announcementSlides", c.announcementSlides);
    });
}

QJsonValue AppSettings::Countdown::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"defaultDurationSeconds", defaultDurationSeconds)
            .write(u"atZero", atZero)
            .writeOptional(u"textColorHex", textColorHex)
            .writeOptional(u"background", background)
            .write(u"announcementLoop", announcementLoop)
            .write(u"announcementSlideSeconds", announcementSlideSeconds)
            .write(u"announcementSlides", announcementSlides);
    return object.take();
}

// Used for the entries of the stage display's timerPresets list. The name and the length are both
// required, so a preset has no partial form.
Decoded<AppSettings::TimerPreset> AppSettings::TimerPreset::fromJson(const JsonReader& in)
{
    return decodeRecord<TimerPreset>(in, [](JsonFieldReader& fields, TimerPreset& p) {
        fields.required(u"name", p.name);
        fields.required(u"seconds", p.seconds);
    });
}

QJsonValue AppSettings::TimerPreset::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"name", name).write(u"seconds", seconds);
    return object.take();
}

// The list is built on the first call and shared afterwards, so callers get a reference that stays
// valid while the program runs. These texts are not part of the saved settings: only customCues is
// read and written, so editing this list changes the cues without touching stored data.
const QList<QString>& AppSettings::StageDisplay::builtInCues()
{
    static const QList<QString> cues = {
            u"5 min"_s,
            u"2 min"_s,
            u"1 min"_s,
            u"Wrap up"_s,
            u"Slow down"_s,
            u"Speak up"_s,
            u"Stand by"_s,
            u"Take a sip"_s,
    };
    return cues;
}

QList<AppSettings::TimerPreset> AppSettings::StageDisplay::defaultTimerPresets()
{
    // Lengths are in seconds: 1500 is 25 minutes and 180 is 3 minutes. The list is returned by
    // value, so a caller can change its copy freely. Loading reads timerPresets from the saved
    // settings, so a change here does not alter presets already stored.
    return {{u"Sermon"_s, 1500}, {u"Announcements"_s, 180}};
}

// Only backgroundHex is optional; the rest must be listed as required here and written plainly in
// toJson. showsNext and nextShows are two different keys, as are showsClock and clock: the first
// of each pair is stored apart from the second, so hiding an item does not lose how it was set up.
Decoded<AppSettings::StageDisplay> AppSettings::StageDisplay::fromJson(const JsonReader& in)
{
    return decodeRecord<StageDisplay>(in, [](JsonFieldReader& fields, StageDisplay& s) {
        fields.required(u"showsNext", s.showsNext);
        fields.required(u"showsSongMap", s.showsSongMap);
        fields.required(u"showsClock", s.showsClock);
        fields.required(u"showsSlideNotes", s.showsSlideNotes);
        fields.required(u"showsSpeakerTimer", s.showsSpeakerTimer);
        fields.required(u"showsChords", s.showsChords);
        fields.required(u"nextShows", s.nextShows);
        fields.required(u"clock", s.clock);
        fields.required(u"lyricSize", s.lyricSize);
        fields.optional(u"backgroundHex", s.backgroundHex);
        fields.required(u"whenAudienceBlanked", s.whenAudienceBlanked);
        fields.required(u"speakerTimerCountsPastZero", s.speakerTimerCountsPastZero);
        fields.required(u"customCues", s.customCues);
        fields.required(u"cueDuration", s.cueDuration);
        fields.required(u"timerPresets", s.timerPresets);
    });
}

QJsonValue AppSettings::StageDisplay::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"showsNext", showsNext)
            .write(u"showsSongMap", showsSongMap)
            .write(u"showsClock", showsClock)
            .write(u"showsSlideNotes", showsSlideNotes)
            .write(u"showsSpeakerTimer", showsSpeakerTimer)
            .write(u"showsChords", showsChords)
            .write(u"nextShows", nextShows)
            .write(u"clock", clock)
            .write(u"lyricSize", lyricSize)
            .writeOptional(u"backgroundHex", backgroundHex)
            .write(u"whenAudienceBlanked", whenAudienceBlanked)
            .write(u"speakerTimerCountsPastZero", speakerTimerCountsPastZero)
            .write(u"customCues", customCues)
            .write(u"cueDuration", cueDuration)
            .write(u"timerPresets", timerPresets);
    return object.take();
}

Decoded<AppSettings::ScriptureAndSongs> AppSettings::ScriptureAndSongs::fromJson(const JsonReader& in)
{
    return decodeRecord<ScriptureAndSongs>(in, [](JsonFieldReader& fields, ScriptureAndSongs& s) {
        fields.required(u"defaultTranslation", s.defaultTranslation);
        fields.required(u"firstScriptureSlide", s.firstScriptureSlide);
        fields.required(u"longVerses", s.longVerses);
        fields.required(u"minimumScriptureTextSize", s.minimumScriptureTextSize);
        fields.required(u"songLinesPerSlide", s.songLinesPerSlide);
        fields.required(u"showsSongCopyright", s.showsSongCopyright);
        fields.required(u"ccliLicenseNumber", s.ccliLicenseNumber);
        fields.required(u"showsTranslationCopyright", s.showsTranslationCopyright);
        fields.required(u"copyrightPosition", s.copyrightPosition);
    });
}

QJsonValue AppSettings::ScriptureAndSongs::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"defaultTranslation", defaultTranslation)
            .write(u"firstScriptureSlide", firstScriptureSlide)
            .write(u"longVerses", longVerses)
            .write(u"minimumScriptureTextSize", minimumScriptureTextSize)
            .write(u"songLinesPerSlide", songLinesPerSlide)
            .write(u"showsSongCopyright", showsSongCopyright)
            .write(u"ccliLicenseNumber", ccliLicenseNumber)
            .write(u"showsTranslationCopyright", showsTranslationCopyright)
            .write(u"copyrightPosition", copyrightPosition);
    return object.take();
}

// The warning size is a count of bytes and may be absent, which keeps "no size set" distinct from
// a size of 0.
Decoded<AppSettings::Library> AppSettings::Library::fromJson(const JsonReader& in)
{
    return decodeRecord<Library>(in, [](JsonFieldReader& fields, Library& l) {
        fields.required(u"convertsVideosAutomatically", l.convertsVideosAutomatically);
        fields.optional(u"largeFileWarningBytes", l.largeFileWarningBytes);
        fields.required(u"offersToAddMediaFromOtherPresentations", l.offersToAddMediaFromOtherPresentations);
    });
}

QJsonValue AppSettings::Library::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"convertsVideosAutomatically", convertsVideosAutomatically)
            .writeOptional(u"largeFileWarningBytes", largeFileWarningBytes)
            .write(u"offersToAddMediaFromOtherPresentations", offersToAddMediaFromOtherPresentations);
    return object.take();
}

// The port is taken as read; whether it can be used is not decided here. The two switches are
// independent, so all four combinations can be saved.
Decoded<AppSettings::Network> AppSettings::Network::fromJson(const JsonReader& in)
{
    return decodeRecord<Network>(in, [](JsonFieldReader& fields, Network& n) {
        fields.required(u"port", n.port);
        fields.required(u"startsWhenQuillmereOpens", n.startsWhenQuillmereOpens);
        fields.required(u"turnsOffWhenLiveEnds", n.turnsOffWhenLiveEnds);
    });
}

QJsonValue AppSettings::Network::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"port", port)
            .write(u"startsWhenQuillmereOpens", startsWhenQuillmereOpens)
            .write(u"turnsOffWhenLiveEnds", turnsOffWhenLiveEnds);
    return object.take();
}

// Reads the object by hand because the stored keys are plain texts while the overrides are keyed
// by ActionID. The bindings are first read as a text-keyed map and then converted entry by entry.
Decoded<AppSettings::Shortcuts> AppSettings::Shortcuts::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        // The error is moved into a new unexpected, since the result types differ and the failed
        // value cannot be returned as it is.
        return std::unexpected(std::move(object.error()));
    }
    auto bindings = object->read<QMap<QString, QList<QString>>>(u"overrides");
    if (!bindings) {
        return std::unexpected(std::move(bindings.error()));
    }
    Shortcuts result;
    for (auto it = bindings->cbegin(); it != bindings->cend(); ++it) {
        // Any text becomes an ActionID unchanged, so no entry is rejected for naming an unknown
        // command, and two different keys cannot merge. An empty list is inserted like any other,
        // which keeps it distinct from an action with no override.
        result.overrides.insert(ActionID(it.key()), it.value());
    }
    return result;
}

QJsonValue AppSettings::Shortcuts::toJson(JsonWriter& out) const
{
    // The reverse of the reading step: each ActionID gives back its raw text as the key. QMap
    // keeps its keys sorted, so the entries reach the writer in the same order however the
    // overrides were filled.
    QMap<QString, QList<QString>> bindings;
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        bindings.insert(it.key().rawValue, it.value());
    }
    JsonObjectWriter object(out);
    object.write(u"overrides", bindings);
    return object.take();
}

// Keeps the newest colour first, without repeats and within colorLimit. Noting B in the list A, B,
// C removes the old B and puts it in front, giving B, A, C.
void AppSettings::Recents::noteColor(const RGBAColor& color)
{
    // Colours are the same here when their displayed hex text is the same, even if the values
    // behind it differ. The newly noted value replaces the older one.
    const QString key = color.displayHex();
    colors.removeIf([&key](const RGBAColor& recent) { return recent.displayHex() == key; });
    colors.prepend(color);
    // The cut takes entries from the back, which are the oldest. The size test is needed because
    // resize would otherwise pad a short list with default colours.
    if (colors.size() > colorLimit) {
        colors.resize(colorLimit);
    }
}

// Lists are taken over in their stored order, which for the colours means newest first. They are
// not trimmed on loading, so an overlong colour list is cut only at the next noteColor call.
Decoded<AppSettings::Recents> AppSettings::Recents::fromJson(const JsonReader& in)
{
    return decodeRecord<Recents>(in, [](JsonFieldReader& fields, Recents& r) {
        fields.required(u"scripturePassages", r.scripturePassages);
        fields.optional(u"scriptureThemeID", r.scriptureThemeID);
        fields.required(u"fonts", r.fonts);
        fields.required(u"colors", r.colors);
        fields.required(u"searches", r.searches);
    });
}

QJsonValue AppSettings::Recents::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"scripturePassages", scripturePassages)
            .writeOptional(u"scriptureThemeID", scriptureThemeID)
            .write(u"fonts", fonts)
            .write(u"colors", colors)
            .write(u"searches", searches);
    return object.take();
}

// autoHideSeconds belongs to the section as a whole and is stored next to the saved messages, not
// inside each of them.
Decoded<AppSettings::Messages> AppSettings::Messages::fromJson(const JsonReader& in)
{
    return decodeRecord<Messages>(in, [](JsonFieldReader& fields, Messages& m) {
        fields.required(u"saved", m.saved);
        fields.required(u"autoHideSeconds", m.autoHideSeconds);
    });
}

QJsonValue AppSettings::Messages::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"saved", saved).write(u"autoHideSeconds", autoHideSeconds);
    return object.take();
}

// Every section is required, with no optional ones at this level, so a section added here must
// also be written in toJson for saved settings to load again.
Decoded<AppSettings> AppSettings::fromJson(const JsonReader& in)
{
    return decodeRecord<AppSettings>(in, [](JsonFieldReader& fields, AppSettings& s) {
        fields.required(u"general", s.general);
        fields.required(u"screens", s.screens);
        fields.required(u"countdown", s.countdown);
        fields.required(u"stageDisplay", s.stageDisplay);
        fields.required(u"scriptureAndSongs", s.scriptureAndSongs);
        fields.required(u"library", s.library);
        fields.required(u"network", s.network);
        fields.required(u"shortcuts", s.shortcuts);
        fields.required(u"recents", s.recents);
        fields.required(u"messages", s.messages);
    });
}

// Writes all ten sections, including those left at their defaults, which gives fromJson every key
// it asks for.
QJsonValue AppSettings::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"general", general)
            .write(u"screens", screens)
            .write(u"countdown", countdown)
            .write(u"stageDisplay", stageDisplay)
            .write(u"scriptureAndSongs", scriptureAndSongs)
            .write(u"library", library)
            .write(u"network", network)
            .write(u"shortcuts", shortcuts)
            .write(u"recents", recents)
            .write(u"messages", messages);
    return object.take();
}

} // namespace qm
