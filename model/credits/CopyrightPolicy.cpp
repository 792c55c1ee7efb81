/*
 * Copies the crediting preferences into a policy value and hashes it field by field.
 */
#include "model/credits/CopyrightPolicy.h"

namespace qm {

CopyrightPolicy CopyrightPolicy::fromSettings(const AppSettings::ScriptureAndSongs& settings)
{
    // Filled by position, so this order must follow the order in which the struct declares its
    // fields.
    return CopyrightPolicy{
            settings.showsSongCopyright,
            settings.ccliLicenseNumber,
            settings.showsTranslationCopyright,
            settings.copyrightPosition};
}

size_t qHash(const CopyrightPolicy& policy, size_t seed)
{
    return qHashMulti(
            seed,
            policy.showsSongCopyright,
            policy.ccliLicenseNumber,
            policy.showsTranslationCopyright,
            rawText(policy.position));
}

} // namespace qm
