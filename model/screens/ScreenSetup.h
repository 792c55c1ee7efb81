#pragma once

#include "model/coding/JsonCoding.h"
#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayIdentity.h"
#include "model/screens/RememberedScreen.h"
#include "model/screens/ScreenMatch.h"
#include "model/screens/ScreenRole.h"
#include "model/screens/SoundRouting.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// The operator's remembered arrangement of output screens, stored in the settings.
// The edits keep three rules: at most one entry per display (as the lookup judges
// it); at most one stage display, and none while the stage display is windowed; and a
// setup with screens is always chosen. Nothing fails: an edit that finds nothing to
// change leaves the setup as it was.
class ScreenSetup final
{
public:
    ScreenSetup() = default;
    // Sets the flags, then adds the screens one by one through assign, so the rules
    // hold for any input: a later duplicate replaces an earlier one, only the last
    // stage display stays and turns the windowed stage display off.
    ScreenSetup(
            const QList<RememberedScreen>& rememberedScreens,
            bool windowedAudienceScreen,
            bool windowedStageDisplay,
            bool networkViewers,
            bool chosen);

    // The first audience entry is the main audience screen.
    [[nodiscard]] const QList<RememberedScreen>& screens() const { return m_screens; }
    [[nodiscard]] bool usesWindowedStageDisplay() const { return m_usesWindowedStageDisplay; }
    // The operator has edited the setup; only removeAll clears it again.
    [[nodiscard]] bool isChosen() const { return m_isChosen; }

    // Resolution applies its default arrangement to an empty setup. Network viewers
    // do not count.
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] std::optional<RememberedScreen> screen(const DisplayIdentity& identity) const;
    [[nodiscard]] std::optional<ScreenRole> role(const DisplayIdentity& identity) const;
    [[nodiscard]] QList<RememberedScreen> audienceScreens() const;
    [[nodiscard]] std::optional<RememberedScreen> mainAudienceScreen() const;
    [[nodiscard]] std::optional<RememberedScreen> stageDisplayScreen() const;

    void assign(const RememberedScreen& screen);
    // Without a routing, a remembered display keeps its own and a new one gets ThisMac.
    void assign(ScreenRole role, const DisplayDescriptor& display, std::optional<SoundRouting> soundRouting);
    void remove(const DisplayIdentity& identity);
    void makeMain(const DisplayIdentity& identity);
    // Positions in audienceScreens(); `to` may be one past the last.
    void moveAudienceScreen(qsizetype from, qsizetype to);
    void setWindowedAudienceScreen(bool windowed);
    void setWindowedStageDisplay(bool windowed);
    void removeStageDisplay();
    void setSoundRouting(SoundRouting soundRouting, const DisplayIdentity& identity);
    // Brings each matched entry's identity and connection up to date with its display.
    void refreshIdentities(const QList<ScreenMatch>& matches);
    void removeAll();

    friend bool operator==(const ScreenSetup&, const ScreenSetup&) = default;

    // Lenient: every key may be missing.
    [[nodiscard]] static Decoded<ScreenSetup> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

    // Both may be written directly; that leaves isChosen alone.
    bool usesWindowedAudienceScreen = false;
    bool networkViewersEnabled = false;

private:
    [[nodiscard]] std::optional<qsizetype> indexOf(const DisplayIdentity& identity) const;
    void removeStageDisplayEntries();

    QList<RememberedScreen> m_screens;
    bool m_usesWindowedStageDisplay = false;
    bool m_isChosen = false;
};

[[nodiscard]] size_t qHash(const ScreenSetup& setup, size_t seed = 0);

} // namespace qm
