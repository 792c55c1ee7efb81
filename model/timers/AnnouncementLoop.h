#pragma once

#include "model/live/ResolvedSlide.h"

#include <QHashFunctions>
#include <QList>

#include <array>

namespace qm {

// The announcement slides that take turns behind a countdown.
struct AnnouncementLoop
{
    // The interval choices the loop editor offers, in seconds.
    static constexpr std::array<double, 4> intervals = {5, 8, 12, 20};

    QList<ResolvedSlide> slides; // in showing order
    double interval = 0;         // seconds each slide is shown

    // The slide to show `elapsedSeconds` after the loop began: always 0 with fewer than
    // two slides or an interval that is not above 0, and before the start.
    [[nodiscard]] qint64 index(double elapsedSeconds) const;

    friend bool operator==(const AnnouncementLoop&, const AnnouncementLoop&) = default;
};

[[nodiscard]] size_t qHash(const AnnouncementLoop& loop, size_t seed = 0);

} // namespace qm
