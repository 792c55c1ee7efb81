#pragma once

#include "model/screens/DisplayConnection.h"
#include "model/screens/DisplayID.h"
#include "model/screens/DisplayIdentity.h"
#include "model/screens/DisplayRect.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// One connected display at one moment, as the display monitor reports it. Never
// stored or sent: only its identity reaches the settings.
struct DisplayDescriptor
{
    DisplayID id;
    DisplayIdentity identity;
    DisplayConnection connection = DisplayConnection::Unknown;
    DisplayRect frame;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    // Device pixels per point.
    double scale = 1;
    bool isBuiltIn = false;
    bool isMain = false;
    // The display whose picture this one shows; absent when it has its own part of the desktop.
    std::optional<DisplayID> mirrors;

    [[nodiscard]] QString name() const { return identity.displayName(); }
    [[nodiscard]] bool isMirror() const { return mirrors.has_value(); }
    // "1920 × 1080"
    [[nodiscard]] QString resolutionDescription() const;
    // One line for the logs:
    // #2 "Epson" wired 1920 × 1080 @1.0x frame (0, 0, 1920, 1080) vendor 1 model 2 serial 3 uuid none [main]
    [[nodiscard]] QString summaryLine() const;

    friend bool operator==(const DisplayDescriptor&, const DisplayDescriptor&) = default;
};

[[nodiscard]] size_t qHash(const DisplayDescriptor& descriptor, size_t seed = 0);

} // namespace qm
