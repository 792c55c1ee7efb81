#pragma once

#include "model/core/StringID.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// One installed or built-in translation, as its Bible database describes it.
struct BibleTranslation
{
    TranslationID id; // the abbreviation, unique among translations
    QString name;
    QString language;
    std::optional<QString> copyright;
    bool requiresAttribution = false; // the notice must be shown with the text
    QString license;
    bool isBundled = false;

    friend bool operator==(const BibleTranslation&, const BibleTranslation&) = default;
    friend size_t qHash(const BibleTranslation& t, size_t seed = 0)
    {
        seed = qHashMulti(
                seed,
                t.id,
                t.name,
                t.language,
                t.copyright.has_value(),
                t.copyright.value_or(QString()));
        return qHashMulti(seed, t.requiresAttribution, t.license, t.isBundled);
    }
};

} // namespace qm
