/*
 * Keeps an ordered list of remembered screens plus a few flags, and answers, edits, hashes and
 * stores them. Lookups by display go through indexOf, whose answer decides whether assigning a
 * screen replaces an entry or adds one. Entries come in through assign, also those from the
 * constructor and from JSON, so its replacement and stage display steps run for them too. List
 * order carries meaning, as the first audience entry is the main one. Edits that only reorder or
 * adjust entries leave m_isChosen alone, because assign set it when those entries came in.
 */
#include "model/screens/ScreenSetup.h"

#include "model/screens/ScreenMatcher.h"

namespace qm {

ScreenSetup::ScreenSetup(
        const QList<RememberedScreen>& rememberedScreens,
        bool windowedAudienceScreen,
        bool windowedStageDisplay,
        bool networkViewers,
        bool chosen)
    : usesWindowedAudienceScreen(windowedAudienceScreen)
    , networkViewersEnabled(networkViewers)
    , m_usesWindowedStageDisplay(windowedStageDisplay)
    , m_isChosen(chosen)
{
    // Since assign sets m_isChosen, a non-empty list makes the setup chosen even when the chosen
    // argument is false. The flags must be set before this loop, or a stage display in the list
    // could not switch the windowed one off.
    for (const RememberedScreen& screen : rememberedScreens) {
        assign(screen);
    }
}

// The lookup that keeps one entry per display. Tiers, first answer wins: the exact
// identity, the same UUID, the same vendor, model and serial, and finally the one
// entry alike enough by the matcher's strength test. The last tier gives no answer
// when two entries are alike, rather than guessing.
std::optional<qsizetype> ScreenSetup::indexOf(const DisplayIdentity& identity) const
{
    // Each tier scans the whole list before the next begins, so an exact entry further down beats
    // a weaker match near the top.
    for (qsizetype i = 0; i < m_screens.size(); ++i) {
        if (m_screens.at(i).identity == identity) {
            return i;
        }
    }
    // Skipped without a UUID, because two missing UUIDs compare equal and would join unrelated
    // displays.
    if (identity.uuid) {
        for (qsizetype i = 0; i < m_screens.size(); ++i) {
            if (m_screens.at(i).identity.uuid == identity.uuid) {
                return i;
            }
        }
    }
    // A zero vendor or serial counts as unknown, so displays that report none are not taken for
    // the same unit. A zero model is still compared.
    if (identity.vendor != 0 && identity.serial != 0) {
        for (qsizetype i = 0; i < m_screens.size(); ++i) {
            const DisplayIdentity& entry = m_screens.at(i).identity;
            if (entry.vendor == identity.vendor && entry.model == identity.model
                && entry.serial == identity.serial) {
                return i;
            }
        }
    }
    // Holds the last alike entry, which is the sole one when alikeCount ends at 1. With two alike
    // entries the result is empty, and assign then adds a new entry instead of replacing either.
    std::optional<qsizetype> alike;
    int alikeCount = 0;
    for (qsizetype i = 0; i < m_screens.size(); ++i) {
        const DisplayIdentity& entry = m_screens.at(i).identity;
        // With model numbers on both sides, differing UUIDs are different hardware.
        const bool differingHardware = identity.hasModel() && entry.hasModel() && identity.uuid && entry.uuid
                                       && *identity.uuid != *entry.uuid;
        if (differingHardware) {
            continue;
        }
        if (ScreenMatcher::strength(entry, identity)) {
            alike = i;
            ++alikeCount;
        }
    }
    if (alikeCount == 1) {
        return alike;
    }
    return std::nullopt;
}

bool ScreenSetup::isEmpty() const
{
    // A chosen setup is not empty even without screens, so removing the last screen by hand does
    // not bring the default arrangement back.
    return !m_isChosen && m_screens.isEmpty() && !usesWindowedAudienceScreen && !m_usesWindowedStageDisplay;
}

std::optional<RememberedScreen> ScreenSetup::screen(const DisplayIdentity& identity) const
{
    if (const auto index = indexOf(identity)) {
        return m_screens.at(*index);
    }
    return std::nullopt;
}

std::optional<ScreenRole> ScreenSetup::role(const DisplayIdentity& identity) const
{
    if (const auto index = indexOf(identity)) {
        return m_screens.at(*index).role;
    }
    return std::nullopt;
}

QList<RememberedScreen> ScreenSetup::audienceScreens() const
{
    QList<RememberedScreen> result;
    for (const RememberedScreen& screen : m_screens) {
        if (screen.role == ScreenRole::Audience) {
            result.append(screen);
        }
    }
    return result;
}

std::optional<RememberedScreen> ScreenSetup::mainAudienceScreen() const
{
    for (const RememberedScreen& screen : m_screens) {
        if (screen.role == ScreenRole::Audience) {
            return screen;
        }
    }
    return std::nullopt;
}

std::optional<RememberedScreen> ScreenSetup::stageDisplayScreen() const
{
    for (const RememberedScreen& screen : m_screens) {
        if (screen.role == ScreenRole::StageDisplay) {
            return screen;
        }
    }
    return std::nullopt;
}

void ScreenSetup::removeStageDisplayEntries()
{
    m_screens.removeIf([](const RememberedScreen& s) { return s.role == ScreenRole::StageDisplay; });
}

void ScreenSetup::assign(const RememberedScreen& screen)
{
    // The old entry goes first and the new one is appended, so assigning a known display again
    // moves it to the end: [A, B], both audience, becomes [B, A] after assigning A, and B is then
    // the main audience screen.
    m_isChosen = true;
    if (const auto index = indexOf(screen.identity)) {
        m_screens.removeAt(*index);
    }
    // Must run before the append, or the new stage display would be removed along with the earlier
    // one.
    if (screen.role == ScreenRole::StageDisplay) {
        removeStageDisplayEntries();
        m_usesWindowedStageDisplay = false;
    }
    m_screens.append(screen);
}

void ScreenSetup::assign(
        ScreenRole role,
        const DisplayDescriptor& display,
        std::optional<SoundRouting> soundRouting)
{
    // The routing is settled before the other assign runs, because that call removes the old entry
    // and its routing with it.
    SoundRouting routing = SoundRouting::ThisMac;
    if (soundRouting) {
        routing = *soundRouting;
    } else if (const auto index = indexOf(display.identity)) {
        routing = m_screens.at(*index).soundRouting;
    }
    assign(RememberedScreen::fromDisplay(display, role, routing));
}

void ScreenSetup::remove(const DisplayIdentity& identity)
{
    // Set even when the last entry goes, which records an empty list as the operator's choice.
    m_isChosen = true;
    if (const auto index = indexOf(identity)) {
        m_screens.removeAt(*index);
    }
}

// Moves an audience entry to the front of the audience entries and leaves the others in their
// order. An unknown display or a stage display changes nothing.
void ScreenSetup::makeMain(const DisplayIdentity& identity)
{
    const auto index = indexOf(identity);
    if (!index || m_screens.at(*index).role != ScreenRole::Audience) {
        return;
    }
    const RememberedScreen chosen = m_screens.takeAt(*index);
    // Searched after the entry is taken out, so the index fits the shortened list. With stage
    // display S, [S, A, B] and B chosen, the list is [S, A], the index is 1 and the result is [S,
    // B, A]. Without another audience entry the chosen one goes to the end.
    qsizetype firstAudience = m_screens.size();
    for (qsizetype i = 0; i < m_screens.size(); ++i) {
        if (m_screens.at(i).role == ScreenRole::Audience) {
            firstAudience = i;
            break;
        }
    }
    m_screens.insert(firstAudience, chosen);
}

// Splits the list by role, moves within the audience part and joins the two again, so a stage
// display entry ends up behind the audience entries.
void ScreenSetup::moveAudienceScreen(qsizetype from, qsizetype to)
{
    QList<RememberedScreen> audience;
    QList<RememberedScreen> others;
    for (const RememberedScreen& screen : m_screens) {
        (screen.role == ScreenRole::Audience ? audience : others).append(screen);
    }
    const qsizetype n = audience.size();
    if (from < 0 || from >= n || to < 0 || to > n) {
        return;
    }
    const RememberedScreen moved = audience.takeAt(from);
    // One entry has been taken out, so n - 1 is the largest valid insert position. With three
    // entries, moving 0 to 3 gives min(3, 2) = 2, the last place.
    audience.insert(std::min(to, n - 1), moved);
    m_screens = audience + others;
}

// Leaves the audience entries in place, so a windowed audience screen can stand beside remembered
// ones.
void ScreenSetup::setWindowedAudienceScreen(bool windowed)
{
    m_isChosen = true;
    usesWindowedAudienceScreen = windowed;
}

void ScreenSetup::setWindowedStageDisplay(bool windowed)
{
    m_isChosen = true;
    m_usesWindowedStageDisplay = windowed;
    // Turning the window on drops the remembered stage display; turning it off does not bring that
    // entry back.
    if (windowed) {
        removeStageDisplayEntries();
    }
}

void ScreenSetup::removeStageDisplay()
{
    m_isChosen = true;
    m_usesWindowedStageDisplay = false;
    removeStageDisplayEntries();
}

// Changes the entry in place, so unlike assign it keeps the list order and with it the main
// audience screen.
void ScreenSetup::setSoundRouting(SoundRouting soundRouting, const DisplayIdentity& identity)
{
    if (const auto index = indexOf(identity)) {
        m_screens[*index].soundRouting = soundRouting;
    }
}

void ScreenSetup::refreshIdentities(const QList<ScreenMatch>& matches)
{
    for (const ScreenMatch& match : matches) {
        if (!match.display) {
            continue;
        }
        for (RememberedScreen& entry : m_screens) {
            // Compares exact identities instead of using indexOf, so the matches should be made
            // from the entries as they stand now; once an identity has been replaced, a match
            // holding the old one may no longer find it.
            if (entry.identity == match.screen.identity) {
                entry.identity = match.display->identity;
                entry.connection = match.display->connection;
                break;
            }
        }
    }
}

// Replaces the whole object with a default one, so the network viewers flag and the windowed
// audience flag are cleared as well.
void ScreenSetup::removeAll()
{
    *this = ScreenSetup();
}

size_t qHash(const ScreenSetup& setup, size_t seed)
{
    // Hashes the entries in list order, in line with operator==, for which the same screens in
    // another order are a different setup.
    seed = ::qHash(setup.screens().size(), seed);
    for (const RememberedScreen& screen : setup.screens()) {
        seed = qHash(screen, seed);
    }
    return qHashMulti(
            seed,
            setup.usesWindowedAudienceScreen,
            setup.usesWindowedStageDisplay(),
            setup.networkViewersEnabled,
            setup.isChosen());
}

Decoded<ScreenSetup> ScreenSetup::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto screens = object->readOptional<QList<RememberedScreen>>(u"screens");
    if (!screens) {
        return std::unexpected(std::move(screens.error()));
    }
    // Both arrays share one index, and their order must also follow the constructor's flag
    // parameters, since flags[0] to flags[3] are passed by position.
    bool flags[4] = {};
    const QStringView keys[4] = {
            u"usesWindowedAudienceScreen",
            u"usesWindowedStageDisplay",
            u"networkViewersEnabled",
            u"isChosen"};
    for (int i = 0; i < 4; ++i) {
        auto flag = object->readOptional<bool>(keys[i]);
        if (!flag) {
            return std::unexpected(std::move(flag.error()));
        }
        flags[i] = flag->value_or(false);
    }
    // Going through the constructor applies the rules to stored data too: of two stored stage
    // displays the later one stays, and stored screens make the setup chosen even if isChosen is
    // missing.
    return ScreenSetup(screens->value_or(QList<RememberedScreen>()), flags[0], flags[1], flags[2], flags[3]);
}

QJsonValue ScreenSetup::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // The keys must stay the same as those in fromJson; there a misspelt one would read as missing
    // and silently fall back to its default.
    object.write(u"screens", m_screens)
            .write(u"usesWindowedAudienceScreen", usesWindowedAudienceScreen)
            .write(u"usesWindowedStageDisplay", m_usesWindowedStageDisplay)
            .write(u"networkViewersEnabled", networkViewersEnabled)
            .write(u"isChosen", m_isChosen);
    return object.take();
}

} // namespace qm
