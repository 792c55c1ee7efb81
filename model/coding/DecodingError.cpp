/*
 * Turns read and write failures into one-sentence messages. The words for a kind go in front of
 * the path of a decoding error; an encoding error has no kind, so its message holds only path and
 * description.
 */
#include "model/coding/DecodingError.h"

namespace qm {

QString describe(DecodingError::Kind kind)
{
    switch (kind) {
    case DecodingError::Kind::TypeMismatch:
        return QStringLiteral("type mismatch");
    case DecodingError::Kind::KeyNotFound:
        return QStringLiteral("key not found");
    case DecodingError::Kind::ValueNotFound:
        return QStringLiteral("value not found");
    case DecodingError::Kind::DataCorrupted:
        return QStringLiteral("data corrupted");
    }
    // Reached only by a value outside the enumeration, since every kind returns above.
    return QStringLiteral("data corrupted");
}

QString describe(const DecodingError& error)
{
    // The keys "slides", "Index 2" and "id" appear as slides.Index 2.id.
    const QString where = error.codingPath.isEmpty() ? QStringLiteral("the top level")
                                                     : error.codingPath.join(QLatin1Char('.'));
    return QStringLiteral("The data could not be read (%1 at %2): %3")
            .arg(describe(error.kind), where, error.description);
}

QString describe(const EncodingError& error)
{
    const QString where = error.codingPath.isEmpty() ? QStringLiteral("the top level")
                                                     : error.codingPath.join(QLatin1Char('.'));
    return QStringLiteral("The data could not be written (at %1): %2").arg(where, error.description);
}

} // namespace qm
