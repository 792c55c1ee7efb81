/*
 * Hashes an edit error in line with the defaulted comparison of the type. The public function
 * first mixes the position of the held case into the seed, then std::visit picks by type the
 * hashPayload overload that adds the fields of that case. A case without an overload does not
 * compile, so a new case in the variant needs one here.
 */
#include "model/presentation/PresentationEditError.h"

#include "model/presentation/ListHash.h"

namespace qm {

namespace {

using E = PresentationEditError;

size_t hashPayload(const E::SlideNotFound& p, size_t seed)
{
    return qHashMulti(seed, p.slide);
}

size_t hashPayload(const E::GroupNotFound& p, size_t seed)
{
    return qHashMulti(seed, p.group);
}

size_t hashPayload(const E::PositionOutOfRange& p, size_t seed)
{
    return qHashMulti(seed, p.position);
}

size_t hashPayload(const E::GroupInsideGroup& p, size_t seed)
{
    return qHashMulti(seed, p.group);
}

// No fields to add: the position mixed into the seed beforehand is what tells this case from the
// other empty ones.
size_t hashPayload(const E::DuplicateID&, size_t seed)
{
    return seed;
}

size_t hashPayload(const E::NothingToChange&, size_t seed)
{
    return seed;
}

size_t hashPayload(const E::EmptyName&, size_t seed)
{
    return seed;
}

size_t hashPayload(const E::BreaksInvariants& p, size_t seed)
{
    return detail::qHashList(p.violations, seed);
}

size_t hashPayload(const E::LayerNotFound& p, size_t seed)
{
    return qHashMulti(seed, p.layer, p.slide);
}

size_t hashPayload(const E::NotATextLayer& p, size_t seed)
{
    return qHashMulti(seed, p.layer);
}

size_t hashPayload(const E::LayoutNotForKind& p, size_t seed)
{
    return qHashMulti(seed, p.layout, p.kind);
}

size_t hashPayload(const E::UnknownLayout& p, size_t seed)
{
    return qHashMulti(seed, p.layout);
}

size_t hashPayload(const E::TextNotEditable& p, size_t seed)
{
    return qHashMulti(seed, p.slot);
}

size_t hashPayload(const E::LayerIndexOutOfRange& p, size_t seed)
{
    return qHashMulti(seed, p.index);
}

size_t hashPayload(const E::GuideNotFound& p, size_t seed)
{
    return qHashMulti(seed, p.guide, p.slide);
}

size_t hashPayload(const E::InvalidGuidePosition&, size_t seed)
{
    return seed;
}

size_t hashPayload(const E::NotAnImageLayer& p, size_t seed)
{
    return qHashMulti(seed, p.layer);
}

size_t hashPayload(const E::NotAShapeLayer& p, size_t seed)
{
    return qHashMulti(seed, p.layer);
}

size_t hashPayload(const E::NotAVideoLayer& p, size_t seed)
{
    return qHashMulti(seed, p.layer);
}

size_t hashPayload(const E::NotAMediaSlide& p, size_t seed)
{
    return qHashMulti(seed, p.slide);
}

size_t hashPayload(const E::NoVideo& p, size_t seed)
{
    return qHashMulti(seed, p.slide);
}

size_t hashPayload(const E::ValueOutOfRange& p, size_t seed)
{
    return qHashMulti(seed, p.field);
}

size_t hashPayload(const E::MediaTypeMismatch& p, size_t seed)
{
    return qHashMulti(seed, int(p.expected));
}

} // namespace

size_t qHash(const PresentationEditError& error, size_t seed)
{
    // Several cases carry the same field, so the position keeps them apart: a slide in
    // NotAMediaSlide is hashed after 19, the same slide in NoVideo after 20. Reordering the
    // variant therefore changes the hashes.
    seed = qHashMulti(seed, error.value.index());
    return std::visit([seed](const auto& payload) { return hashPayload(payload, seed); }, error.value);
}

} // namespace qm
