/*
 * Turns the path of the value being written into readable steps, and stores that path with the
 * first failure; a later failure cannot replace it.
 */
#include "model/coding/JsonWriter.h"

#include <cmath>

namespace qm {

QStringList JsonWriter::codingPath() const
{
    QStringList path;
    path.reserve(m_path.size());
    for (const Step& step : m_path) {
        // A negative index marks a key step, so array element 0 still becomes "Index 0".
        path.append(step.index >= 0 ? QStringLiteral("Index %1").arg(step.index) : step.key.toString());
    }
    return path;
}

void JsonWriter::fail(const QString& description)
{
    if (!m_error) {
        m_error = EncodingError{codingPath(), description};
    }
}

QJsonValue JsonWriter::writeDouble(double value)
{
    if (!std::isfinite(value)) {
        fail(QStringLiteral("Unable to encode %1 directly in JSON: only finite numbers can be written.")
                     .arg(QString::number(value)));
        // The zero only lets encoding run on; the failure recorded above is the real result.
        return QJsonValue(0);
    }
    return value;
}

QJsonObject jsonCase(QStringView caseName, QJsonObject payload)
{
    QJsonObject object;
    object.insert(caseName, std::move(payload));
    return object;
}

} // namespace qm
