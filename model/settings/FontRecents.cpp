/*
 * Builds a new list and leaves the given one untouched, so the caller must store the result.
 */
#include "model/settings/FontRecents.h"

namespace qm::FontRecents {

QList<FontChoice> adding(const FontChoice& choice, const QList<FontChoice>& recents)
{
    const QString key = choice.family.toLower();
    QList<FontChoice> result;
    result.reserve(std::min(recents.size() + 1, limit));
    result.append(choice);
    for (const FontChoice& recent : recents) {
        // Eight recents without a match lose their last one here.
        if (result.size() == limit) {
            break;
        }
        if (recent.family.toLower() != key) {
            result.append(recent);
        }
    }
    return result;
}

} // namespace qm::FontRecents
