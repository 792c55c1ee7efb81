#pragma once

#include <QString>
#include <QStringList>

#include <expected>

namespace qm {

// The reader's failure. The first failure ends reading; an error from a nested
// value passes out unchanged, so its path names where in the document it lies.
struct DecodingError
{
    enum class Kind {
        TypeMismatch,
        KeyNotFound,
        ValueNotFound,
        DataCorrupted,
    };

    Kind kind = Kind::DataCorrupted;
    // Keys from the document root down; array elements appear as "Index N".
    QStringList codingPath;
    QString description;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;
};

[[nodiscard]] QString describe(DecodingError::Kind kind);
[[nodiscard]] QString describe(const DecodingError& error);

// The writer's failure: a value that JSON cannot hold (a non-finite number).
struct EncodingError
{
    QStringList codingPath;
    QString description;

    friend bool operator==(const EncodingError&, const EncodingError&) = default;
};

[[nodiscard]] QString describe(const EncodingError& error);

template<class T>
using Decoded = std::expected<T, DecodingError>;

template<class T>
using Encoded = std::expected<T, EncodingError>;

} // namespace qm
