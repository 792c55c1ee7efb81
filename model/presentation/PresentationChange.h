#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QSet>

namespace qm {

struct Slide;

// What one edit changed. An edit may set several parts: a new default transition
// changes the presentation and lists the slides it affects.
struct PresentationChange
{
    QSet<ModelID<Slide>> slideIDs;    // slides whose own content or look changed
    bool structureChanged = false;    // nodes added, removed, moved, (un)grouped, or a group's fields
    bool presentationChanged = false; // a field of the presentation itself

    [[nodiscard]] static PresentationChange none() { return {}; }
    [[nodiscard]] bool isEmpty() const { return *this == none(); }

    // The union of both changes (`union` is a keyword).
    [[nodiscard]] PresentationChange united(const PresentationChange& other) const;
    void formUnion(const PresentationChange& other);

    friend bool operator==(const PresentationChange&, const PresentationChange&) = default;
};

[[nodiscard]] size_t qHash(const PresentationChange& change, size_t seed = 0);

} // namespace qm
