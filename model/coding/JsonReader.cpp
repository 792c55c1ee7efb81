/*
 * Checks and converts single JSON values and opens objects and arrays, reporting a failure
 * together with the path where it happened. Each reader holds a path node linked to its parent's
 * node, and codingPath follows these links when an error is built. Opening an object or array
 * keeps the node, since the place is the same; going on to a member or element adds a step.
 * Integers are read at 64 bits here, and readInteger narrows the results to smaller types.
 */
#include "model/coding/JsonReader.h"

#include <QVarLengthArray>

#include <cmath>

namespace qm {

namespace detail {

QStringList codingPath(const JsonPathNode& node)
{
    // The links run from the value up to the root, so the steps are collected innermost first and
    // reversed below. For element 2 of "slides" and its member "id", the walk finds id, 2, slides
    // and the path becomes slides, Index 2, id. Paths of up to 16 steps need no heap allocation
    // for this list.
    QVarLengthArray<const JsonPathNode*, 16> steps;
    for (const JsonPathNode* n = &node; n != nullptr; n = n->parent) {
        if (n->isStep) {
            steps.append(n);
        }
    }
    QStringList path;
    path.reserve(steps.size());
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        const JsonPathNode* step = steps[i];
        path.append(step->index >= 0 ? QStringLiteral("Index %1").arg(step->index) : step->key.toString());
    }
    return path;
}

} // namespace detail

namespace {

QString foundText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        // Undefined is what a reader holds for a missing key, hence "nothing" rather than "null".
        break;
    }
    return QStringLiteral("nothing");
}

QString numberText(double value)
{
    // Seventeen significant digits are enough to tell any two doubles apart, so a number that just
    // misses a range is not shown rounded to one that fits.
    return QString::number(value, 'g', 17);
}

// The value as a whole number when it is one: Qt keeps integers that fit in 64 bits
// exactly and all other numbers as doubles.
std::optional<qint64> exactInteger(const QJsonValue& value)
{
    constexpr qint64 kLow = std::numeric_limits<qint64>::min();
    constexpr qint64 kHigh = std::numeric_limits<qint64>::max();
    // toInteger gives back its default when the value is not a whole 64-bit number, so any result
    // other than the default is exact. Getting kLow is ambiguous: the value may really be kLow or
    // may not be an integer.
    const qint64 first = value.toInteger(kLow);
    if (first != kLow) {
        return first;
    }
    // Asking again with another default settles it: a true kLow comes back as kLow once more,
    // while 1.5 now gives kHigh and ends as no value.
    if (value.toInteger(kHigh) == kLow) {
        return kLow;
    }
    return std::nullopt;
}

} // namespace

DecodingError JsonReader::typeMismatch(QStringView expectedType) const
{
    return DecodingError{
            DecodingError::Kind::TypeMismatch,
            codingPath(),
            QStringLiteral("Expected to decode %1 but found %2 instead.").arg(expectedType, foundText(m_value))};
}

DecodingError JsonReader::valueNotFound(QStringView expectedType) const
{
    return DecodingError{
            DecodingError::Kind::ValueNotFound,
            codingPath(),
            QStringLiteral("Expected %1 value but found null instead.").arg(expectedType)};
}

DecodingError JsonReader::dataCorrupted(const QString& description) const
{
    return DecodingError{DecodingError::Kind::DataCorrupted, codingPath(), description};
}

Decoded<QString> JsonReader::readString() const
{
    if (m_value.isString()) {
        return m_value.toString();
    }
    if (m_value.isNull()) {
        return std::unexpected(valueNotFound(u"String"));
    }
    // A missing value is undefined, not null, so it also ends here, as a type mismatch that found
    // nothing. The other typed reads treat it the same way.
    return std::unexpected(typeMismatch(u"String"));
}

Decoded<bool> JsonReader::readBool() const
{
    if (m_value.isBool()) {
        return m_value.toBool();
    }
    if (m_value.isNull()) {
        return std::unexpected(valueNotFound(u"Bool"));
    }
    return std::unexpected(typeMismatch(u"Bool"));
}

Decoded<double> JsonReader::readDouble() const
{
    // Qt reports whole numbers as doubles too, so a field written as 3 reads as 3.0.
    if (m_value.isDouble()) {
        return m_value.toDouble();
    }
    if (m_value.isNull()) {
        return std::unexpected(valueNotFound(u"Double"));
    }
    return std::unexpected(typeMismatch(u"Double"));
}

Decoded<qint64> JsonReader::readInt64() const
{
    if (!m_value.isDouble()) {
        if (m_value.isNull()) {
            return std::unexpected(valueNotFound(u"Int"));
        }
        return std::unexpected(typeMismatch(u"Int"));
    }
    if (auto integer = exactInteger(m_value)) {
        return *integer;
    }
    // Reached by numbers with a fraction, such as 1.5, and by whole numbers beyond 64 bits, such
    // as 1e300.
    return std::unexpected(dataCorrupted(
            QStringLiteral("Parsed JSON number <%1> does not fit in Int.").arg(numberText(m_value.toDouble()))));
}

Decoded<quint64> JsonReader::readUInt64() const
{
    if (!m_value.isDouble()) {
        if (m_value.isNull()) {
            return std::unexpected(valueNotFound(u"UInt"));
        }
        return std::unexpected(typeMismatch(u"UInt"));
    }
    if (auto integer = exactInteger(m_value)) {
        // A negative integer skips both returns and falls to the error at the end.
        if (*integer >= 0) {
            return quint64(*integer);
        }
    } else {
        // Above the signed range Qt holds the number as a double.
        const double d = m_value.toDouble();
        // The bound is exclusive. The largest quint64 has no exact double and would round up to
        // this very number, whose conversion to quint64 is undefined.
        constexpr double kTwoTo64 = 18446744073709551616.0;
        // The range test comes first and the truncation test then refuses fractions:
        // 9223372036854775808 passes, while 1.5 and -0.5 do not.
        if (d >= 0 && d < kTwoTo64 && std::trunc(d) == d) {
            return quint64(d);
        }
    }
    return std::unexpected(dataCorrupted(
            QStringLiteral("Parsed JSON number <%1> does not fit in UInt.").arg(numberText(m_value.toDouble()))));
}

Decoded<JsonObjectReader> JsonReader::readObject() const
{
    if (m_value.isObject()) {
        return JsonObjectReader(m_value.toObject(), m_node);
    }
    if (m_value.isNull()) {
        return std::unexpected(valueNotFound(u"keyed container"));
    }
    return std::unexpected(typeMismatch(u"a keyed container"));
}

Decoded<JsonArrayReader> JsonReader::readArray() const
{
    if (m_value.isArray()) {
        return JsonArrayReader(m_value.toArray(), m_node);
    }
    if (m_value.isNull()) {
        return std::unexpected(valueNotFound(u"unkeyed container"));
    }
    return std::unexpected(typeMismatch(u"an unkeyed container"));
}

bool JsonObjectReader::hasValue(QStringView key) const
{
    const QJsonValue value = m_object.value(key);
    return !value.isUndefined() && !value.isNull();
}

JsonReader JsonObjectReader::member(QStringView key) const
{
    // The new step links to this reader's own node and views the caller's key, so this reader must
    // stay in place, neither moved nor destroyed, while the child is in use. The index of -1 marks
    // the step as a key.
    return JsonReader(m_object.value(key), detail::JsonPathNode{&m_node, key, -1, true});
}

DecodingError JsonObjectReader::keyNotFound(QStringView key) const
{
    // There is no value to stand at, so the missing key is added by hand and the path names the
    // member that was expected.
    QStringList path = codingPath();
    path.append(key.toString());
    return DecodingError{
            DecodingError::Kind::KeyNotFound,
            std::move(path),
            QStringLiteral("No value associated with key \"%1\".").arg(key)};
}

DecodingError JsonObjectReader::typeMismatch(QStringView expectedType) const
{
    return DecodingError{
            DecodingError::Kind::TypeMismatch,
            codingPath(),
            QStringLiteral("Expected to decode %1 but found an object instead.").arg(expectedType)};
}

DecodingError JsonObjectReader::dataCorrupted(const QString& description) const
{
    return DecodingError{DecodingError::Kind::DataCorrupted, codingPath(), description};
}

// With the case names "song" and "media", an object holding "media" and "note" gives index 1, as
// "note" is ignored. Holding both names, or neither, is a type mismatch.
Decoded<JsonObjectReader::Case> JsonObjectReader::readCase(std::initializer_list<QStringView> caseNames) const
{
    qsizetype found = -1;
    int count = 0;
    qsizetype index = 0;
    for (QStringView name : caseNames) {
        if (m_object.contains(name)) {
            found = index;
            ++count;
        }
        ++index;
    }
    if (count != 1) {
        return std::unexpected(DecodingError{
                DecodingError::Kind::TypeMismatch,
                codingPath(),
                QStringLiteral("Invalid number of keys found, expected one.")});
    }
    // Exactly one match means found was set, so this offset lies inside the list.
    const QStringView name = *(caseNames.begin() + found);
    // The case name becomes a path step, so errors in the payload are reported beneath it. The
    // payload's object reader copies this node, whose parent is the node of this object, so the
    // returned Case may outlive the local reader but not this object reader.
    const JsonReader payload(m_object.value(name), detail::JsonPathNode{&m_node, name, -1, true});
    auto object = payload.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    return Case{found, std::move(*object)};
}

JsonReader JsonArrayReader::element(qsizetype index) const
{
    // The key stays empty because an index of 0 or more is what marks an array step. An index
    // outside the array gives an undefined value, which typed reads report as a mismatch and an
    // optional reads as absent.
    return JsonReader(m_array.at(index), detail::JsonPathNode{&m_node, {}, index, true});
}

DecodingError JsonArrayReader::dataCorrupted(const QString& description) const
{
    return DecodingError{DecodingError::Kind::DataCorrupted, codingPath(), description};
}

} // namespace qm
