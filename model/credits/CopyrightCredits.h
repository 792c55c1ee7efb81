#pragma once

#include "model/core/ModelID.h"
#include "model/core/StringID.h"
#include "model/credits/SongCredit.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

namespace qm {

struct BibleTranslation;
struct Song;

// The credits of the songs and translations one presentation uses.
struct CopyrightCredits
{
    QHash<ModelID<Song>, SongCredit> songs;
    QHash<TranslationID, QString> translationNotices;

    // One notice per translation that requires attribution: its trimmed copyright, or
    // its name when it has none. A later translation with the same identifier wins.
    [[nodiscard]] static QHash<TranslationID, QString> notices(const QList<BibleTranslation>& translations);

    friend bool operator==(const CopyrightCredits&, const CopyrightCredits&) = default;
};

[[nodiscard]] size_t qHash(const CopyrightCredits& credits, size_t seed = 0);

} // namespace qm
