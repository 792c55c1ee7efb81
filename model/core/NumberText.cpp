/*
 * Turns a double into short text, settling NaN, infinities and zero first.
 */
#include "model/core/NumberText.h"

#include <QLocale>

#include <cmath>

namespace qm {

QString compactNumberText(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    if (value == 0) {
        return QStringLiteral("0"); // also for -0
    }
    // Infinity would also pass this test, so it must be handled earlier.
    if (std::trunc(value) == value) {
        return QString::number(value, 'f', 0);
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace qm
