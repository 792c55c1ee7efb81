/*
 * Hashes a theme file error and turns it into the text shown to the user. Both functions branch on
 * the case held by the variant, so a new case needs a look at each of them.
 */
#include "model/themefile/ThemeFileError.h"

using namespace Qt::StringLiterals;

namespace qm {

size_t qHash(const ThemeFileError& error, size_t seed)
{
    // The case index goes in first, so the same file name under two different cases starts from
    // different seeds. The leading :: is needed because the qHash overloads of this namespace hide
    // Qt's integer ones.
    seed = ::qHash(error.value.index(), seed);
    return std::visit(
            [seed](const auto& payload) -> size_t {
                using Case = std::decay_t<decltype(payload)>;
                if constexpr (std::is_same_v<Case, ThemeFileError::NewerVersion>) {
                    return ::qHash(payload.version, seed);
                } else if constexpr (std::is_same_v<Case, ThemeFileError::Damaged>) {
                    return seed;
                } else {
                    // Shared by the three cases that hold a filename; a new case without that
                    // member would not compile here.
                    return qHash(payload.filename, seed);
                }
            },
            error.value);
}

QString describe(const ThemeFileError& error)
{
    if (std::holds_alternative<ThemeFileError::NewerVersion>(error.value)) {
        return u"it was made by a newer version of Quillmere. Update Quillmere to import it."_s;
    }
    if (const auto* mismatch = std::get_if<ThemeFileError::MediaMismatch>(&error.value)) {
        return mismatch->filename + u" inside it is damaged"_s;
    }
    if (const auto* notIncluded = std::get_if<ThemeFileError::MediaNotIncluded>(&error.value)) {
        return notIncluded->filename + u" isn’t inside it"_s;
    }
    if (const auto* missing = std::get_if<ThemeFileError::MediaMissing>(&error.value)) {
        return missing->filename + u" isn’t on this computer"_s;
    }
    // Reached only by Damaged, as the other cases have returned above. A new case would silently
    // get this text.
    return u"the file is damaged or isn’t a Quillmere theme"_s;
}

} // namespace qm
