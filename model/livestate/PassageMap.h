#pragma once

#include "model/core/ModelID.h"
#include "model/core/StringID.h"
#include "model/livestate/SupportingPassageID.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

struct Slide;

// The operator's map of the anchor passage and the supporting passages shown along the
// way, one row of chips per passage. Derived from the live state on every read; never
// stored or coded.
struct PassageMap
{
    // One chip. It stands for a slide, not a verse: a verse split over two slides gives
    // two chips.
    struct Verse
    {
        ModelID<Slide> id;
        QString label;
        bool isOnAudience = false;  // the audience output is built from this slide
        bool isOperator = false;    // the operator looks at it privately under a freeze
        bool isReturnPoint = false; // the anchor slide a return goes back to

        friend bool operator==(const Verse&, const Verse&) = default;
    };

    struct Passage
    {
        SupportingPassageID id;                   // the anchor is always its group
        QString title;                            // "John 3:16–18"
        QString shortTitle;                       // "John 3"
        std::optional<TranslationID> translation; // only for a scripture group
        QList<Verse> verses;                      // one per slide of the passage, in slide order

        // Some chip is on the audience screens or under the operator.
        [[nodiscard]] bool isCurrent() const;

        friend bool operator==(const Passage&, const Passage&) = default;
    };

    Passage anchor;
    // Absent while the operator stands on a slide of the anchor group.
    std::optional<ModelID<Slide>> returnPointID;
    QList<Passage> supporting; // in the order of the live state's supporting passages

    friend bool operator==(const PassageMap&, const PassageMap&) = default;
};

[[nodiscard]] size_t qHash(const PassageMap::Verse& verse, size_t seed = 0);
[[nodiscard]] size_t qHash(const PassageMap::Passage& passage, size_t seed = 0);
[[nodiscard]] size_t qHash(const PassageMap& map, size_t seed = 0);

} // namespace qm
