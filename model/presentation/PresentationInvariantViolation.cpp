/*
 * Hashes a broken rule in two steps that agree with its comparison: the position of the case goes
 * into the seed, then the hashPayload overload chosen by std::visit adds the fields. Each case of
 * the variant needs such an overload, or the visit does not compile.
 */
#include "model/presentation/PresentationInvariantViolation.h"

#include "model/presentation/ListHash.h"

namespace qm {

namespace {

size_t hashPayload(const PresentationInvariantViolation::UnsupportedSchemaVersion& p, size_t seed)
{
    return qHashMulti(seed, p.version);
}

size_t hashPayload(const PresentationInvariantViolation::DuplicateSlideID& p, size_t seed)
{
    return qHashMulti(seed, p.slide);
}

size_t hashPayload(const PresentationInvariantViolation::DuplicateGroupID& p, size_t seed)
{
    return qHashMulti(seed, p.group);
}

size_t hashPayload(const PresentationInvariantViolation::DuplicateLayerID& p, size_t seed)
{
    return qHashMulti(seed, p.layer, p.slide);
}

size_t hashPayload(const PresentationInvariantViolation::EmptyGroup& p, size_t seed)
{
    return qHashMulti(seed, p.group);
}

size_t hashPayload(const PresentationInvariantViolation::MultipleAnchorGroups& p, size_t seed)
{
    return detail::qHashList(p.groups, seed);
}

size_t hashPayload(const PresentationInvariantViolation::AnchorIsNotScripture& p, size_t seed)
{
    return qHashMulti(seed, p.group);
}

size_t hashPayload(const PresentationInvariantViolation::DuplicateThemeID& p, size_t seed)
{
    return qHashMulti(seed, p.theme);
}

size_t hashPayload(const PresentationInvariantViolation::InvalidTheme& p, size_t seed)
{
    return qHashMulti(seed, p.theme);
}

} // namespace

size_t qHash(const PresentationInvariantViolation& violation, size_t seed)
{
    // Three cases carry nothing but a group. For one and the same group, DuplicateGroupID is
    // hashed after 2, EmptyGroup after 4 and AnchorIsNotScripture after 6, which keeps them apart.
    seed = qHashMulti(seed, violation.value.index());
    return std::visit([seed](const auto& payload) { return hashPayload(payload, seed); }, violation.value);
}

} // namespace qm
