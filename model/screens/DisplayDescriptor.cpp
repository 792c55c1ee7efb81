/*
 * Builds the log text of a display and hashes its descriptor. The summary line joins the id,
 * identity, connection, pixel size, scale and frame, with helpers that keep the number formats
 * steady, and ends with the flags that are set.
 */
#include "model/screens/DisplayDescriptor.h"

#include "model/core/NumberText.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// Always with a fractional part: 2.0, 1.5.
QString scaleText(double scale)
{
    // Infinity and NaN have no decimal point, so they must leave before the step that appends
    // ".0".
    if (!std::isfinite(scale)) {
        return compactNumberText(scale);
    }
    // The shortest form drops a zero fraction: 2 gives "2" and is extended to "2.0", while 1.5
    // already has its point.
    QString text = QString::number(scale, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.')) {
        text += u".0"_s;
    }
    return text;
}

// Truncated toward zero. The monitor never reports a value outside the 64-bit range;
// one that is still gets its plain number text instead of an overflowing cast.
QString truncatedText(double value)
{
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // Converting a double outside the qint64 range is undefined, and 2^63 itself is one too large,
    // hence the strict bound. 1279.9 gives 1279 and -0.5 gives 0.
    if (std::isfinite(value) && value > -kTwoTo63 && value < kTwoTo63) {
        return QString::number(qint64(std::trunc(value)));
    }
    return compactNumberText(value);
}

} // namespace

QString DisplayDescriptor::resolutionDescription() const
{
    return QString::number(pixelWidth) + u" \u00D7 "_s + QString::number(pixelHeight);
}

QString DisplayDescriptor::summaryLine() const
{
    QString line = id.description() + u" \""_s + identity.name + u"\" "_s + rawText(connection) + u' '
                   + resolutionDescription() + u" @"_s + scaleText(scale) + u"x frame ("_s
                   + truncatedText(frame.x) + u", "_s + truncatedText(frame.y) + u", "_s
                   + truncatedText(frame.width) + u", "_s + truncatedText(frame.height) + u") vendor "_s
                   + QString::number(identity.vendor) + u" model "_s + QString::number(identity.model)
                   + u" serial "_s + QString::number(identity.serial) + u" uuid "_s
                   + identity.uuid.value_or(u"none"_s);
    QStringList flags;
    if (isBuiltIn) {
        flags.append(u"built-in"_s);
    }
    if (isMain) {
        flags.append(u"main"_s);
    }
    if (mirrors) {
        flags.append(u"mirror"_s);
    }
    // A built-in main display ends in "[built-in, main]"; with no flag set the brackets are left
    // out.
    if (!flags.isEmpty()) {
        line += u" ["_s + flags.join(u", "_s) + u']';
    }
    return line;
}

size_t qHash(const DisplayDescriptor& d, size_t seed)
{
    seed = qHashMulti(seed, d.id, d.identity, d.connection, d.frame, d.pixelWidth, d.pixelHeight);
    // 0.0 and -0.0 compare equal and so must hash alike; both are folded to 0.0 here.
    seed = qHashMulti(seed, d.scale == 0 ? 0.0 : d.scale, d.isBuiltIn, d.isMain);
    return d.mirrors ? qHashMulti(seed, true, *d.mirrors) : ::qHash(false, seed);
}

} // namespace qm
