/*
 * Converts colours between double components, hex text and JSON, and blends them. Two routes lead
 * to hex: hex and displayHex clamp and round for showing, while exactHex refuses any colour that
 * the text could not give back unchanged. Storage relies on the second route and falls back to an
 * object with four numbers, so saving a colour does not round it.
 */
#include "model/core/RGBAColor.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// Covers tabs and space separators such as the no-break space. Line breaks are not included, so
// text with one at either end fails to parse.
bool isTrimmedSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Component to byte for the hex writer: clamped, halves away from zero.
int clampedByte(double component)
{
    // NaN is tested by itself because it fails every ordered comparison, and converting it to int
    // would be undefined.
    if (std::isnan(component) || component < 0) {
        return 0;
    }
    return int(std::round(std::min(component, 1.0) * 255));
}

// Gives the byte for a component that equals byte / 255 exactly, the same division parseHex does,
// so the value survives the round trip. For 0.5, 127.5 rounds to 128, and 128 / 255 is not 0.5, so
// there is no value.
std::optional<int> exactByte(double component)
{
    // Written as a negation so that NaN is refused too.
    if (!(component >= 0 && component <= 1)) {
        return std::nullopt;
    }
    const double v = std::round(component * 255);
    if (v / 255 != component) {
        return std::nullopt;
    }
    return int(v);
}

// Pads to two digits, so 10 becomes "0A" and each component keeps its place in the text.
QString byteText(int byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<RGBAColor> RGBAColor::parseHex(QStringView text, double alphaIfOmitted)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmedSpace(text[end - 1])) {
        --end;
    }
    QStringView digits = text.sliced(begin, end - begin);
    if (digits.startsWith(u'#')) {
        digits = digits.sliced(1);
    }
    char16_t expanded[8] = {};
    qsizetype count = 0;
    if (digits.size() == 3) {
        // Doubles each digit of the short form, so "F80" becomes "FF8800".
        for (QChar c : digits) {
            expanded[count++] = c.unicode();
            expanded[count++] = c.unicode();
        }
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (QChar c : digits) {
            expanded[count++] = c.unicode();
        }
    } else {
        return std::nullopt;
    }
    quint32 n = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int d = hexDigit(expanded[i]);
        if (d < 0) {
            return std::nullopt;
        }
        n = (n << 4) | quint32(d);
    }
    const bool hasAlpha = count == 8;
    // Moves six-digit colours up one byte so that red sits in the top byte in both cases: 0xFF8800
    // becomes 0xFF880000. The empty low byte is not used as alpha.
    if (!hasAlpha) {
        n <<= 8;
    }
    return RGBAColor{
            double(n >> 24) / 255.0,
            double((n >> 16) & 0xFF) / 255.0,
            double((n >> 8) & 0xFF) / 255.0,
            hasAlpha ? double(n & 0xFF) / 255.0 : alphaIfOmitted};
}

QString RGBAColor::hex(bool includingAlpha) const
{
    QString text = u'#' + byteText(clampedByte(red)) + byteText(clampedByte(green)) + byteText(clampedByte(blue));
    if (includingAlpha) {
        text += byteText(clampedByte(alpha));
    }
    return text;
}

QString RGBAColor::displayHex() const
{
    // Decides on the rounded byte, not on alpha itself: 0.999 gives 254.745, which rounds to 255,
    // so six digits are shown.
    return hex(clampedByte(alpha) != 255);
}

std::optional<QString> RGBAColor::exactHex() const
{
    const auto r = exactByte(red);
    const auto g = exactByte(green);
    const auto b = exactByte(blue);
    const auto a = exactByte(alpha);
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    QString text = u'#' + byteText(*r) + byteText(*g) + byteText(*b);
    // Alpha may be left out at exactly 1 because fromJson passes 1 as the alpha for text without
    // one.
    if (alpha != 1) {
        text += byteText(*a);
    }
    return text;
}

bool RGBAColor::isInRange() const
{
    // NaN fails both comparisons and so counts as out of range.
    const auto inRange = [](double v) { return v >= 0 && v <= 1; };
    return inRange(red) && inRange(green) && inRange(blue) && inRange(alpha);
}

RGBAColor RGBAColor::mixed(const RGBAColor& other, double fraction) const
{
    const double t = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

Decoded<RGBAColor> RGBAColor::fromJson(const JsonReader& in)
{
    if (in.value().isString()) {
        const QString text = in.value().toString();
        if (auto color = parseHex(text, 1)) {
            return *color;
        }
        return std::unexpected(in.dataCorrupted(
                u'"' + text + QStringLiteral("\" is not a #RGB, #RRGGBB or #RRGGBBAA color")));
    }
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    RGBAColor color;
    // Pairs each key with the field it fills; the first component that fails to read ends the loop
    // with its error.
    for (auto [key, field] : {std::pair{u"red", &color.red}, {u"green", &color.green}, {u"blue", &color.blue},
                              {u"alpha", &color.alpha}}) {
        auto value = object->read<double>(key);
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        *field = *value;
    }
    return color;
}

QJsonValue RGBAColor::toJson(JsonWriter& out) const
{
    if (auto text = exactHex()) {
        return *text;
    }
    JsonObjectWriter object(out);
    object.write(u"red", red).write(u"green", green).write(u"blue", blue).write(u"alpha", alpha);
    return object.take();
}

} // namespace qm
