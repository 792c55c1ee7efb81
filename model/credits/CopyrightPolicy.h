#pragma once

#include "model/settings/AppSettings.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// What the operator wants credited during a live show, from the "Scripture & Songs"
// preferences.
struct CopyrightPolicy
{
    bool showsSongCopyright = true;
    // As typed; trimmed only when a line is built. Empty: the church has none.
    QString ccliLicenseNumber;
    bool showsTranslationCopyright = true;
    AppSettings::CopyrightPosition position = AppSettings::CopyrightPosition::FirstSlide;

    [[nodiscard]] static CopyrightPolicy fromSettings(const AppSettings::ScriptureAndSongs& settings);

    friend bool operator==(const CopyrightPolicy&, const CopyrightPolicy&) = default;
};

// The position enters as its stored preference text.
[[nodiscard]] size_t qHash(const CopyrightPolicy& policy, size_t seed = 0);

} // namespace qm
