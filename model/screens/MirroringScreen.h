#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayID.h"
#include "model/screens/RememberedScreen.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// A display that mirrors the operator's display, named in the operator's terms.
struct MirroringScreen
{
    QString name;
    DisplayDescriptor display;
    // The remembered screen it was attributed to.
    std::optional<RememberedScreen> remembered;
    // It is, or is attributed to, a wireless screen.
    bool isAirPlay = false;

    [[nodiscard]] DisplayID id() const { return display.id; }

    friend bool operator==(const MirroringScreen&, const MirroringScreen&) = default;
};

[[nodiscard]] size_t qHash(const MirroringScreen& screen, size_t seed = 0);

} // namespace qm
