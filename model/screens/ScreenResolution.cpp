/*
 * Answers questions about a finished resolution and hashes it. The main audience display is the
 * head of the priority list, and missing screens are the matches without a display. The hash
 * covers all the fields that equality compares.
 */
#include "model/screens/ScreenResolution.h"

namespace qm {

std::optional<DisplayDescriptor> ScreenResolution::mainAudienceDisplay() const
{
    // Taking the first element requires a non-empty list.
    if (audienceDisplays.isEmpty()) {
        return std::nullopt;
    }
    return audienceDisplays.first();
}

QList<RememberedScreen> ScreenResolution::notConnected() const
{
    QList<RememberedScreen> result;
    for (const ScreenMatch& match : matches) {
        if (!match.display) {
            result.append(match.screen);
        }
    }
    return result;
}

size_t qHash(const ScreenResolution& r, size_t seed)
{
    // The length precedes the elements, so the hash also reflects where each list ends.
    seed = ::qHash(r.audienceDisplays.size(), seed);
    for (const DisplayDescriptor& display : r.audienceDisplays) {
        seed = qHash(display, seed);
    }
    seed = qHashMulti(seed, r.opensWindowedAudienceScreen, r.stageDisplay);
    seed = r.operatorDisplay ? qHashMulti(seed, true, *r.operatorDisplay) : ::qHash(false, seed);
    seed = ::qHash(r.matches.size(), seed);
    for (const ScreenMatch& match : r.matches) {
        seed = qHash(match, seed);
    }
    return qHashMulti(seed, r.usedDefaultRule, r.summary);
}

} // namespace qm
