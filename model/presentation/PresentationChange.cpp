/*
 * Merges what two edits changed into one record, by set union and logical or, and hashes that
 * record.
 */
#include "model/presentation/PresentationChange.h"

namespace qm {

PresentationChange PresentationChange::united(const PresentationChange& other) const
{
    PresentationChange result = *this;
    result.formUnion(other);
    return result;
}

// The flags can only turn on here, so merging an empty change alters nothing.
void PresentationChange::formUnion(const PresentationChange& other)
{
    slideIDs.unite(other.slideIDs);
    structureChanged = structureChanged || other.structureChanged;
    presentationChanged = presentationChanged || other.presentationChanged;
}

size_t qHash(const PresentationChange& change, size_t seed)
{
    return qHashMulti(seed, change.slideIDs, change.structureChanged, change.presentationChanged);
}

} // namespace qm
