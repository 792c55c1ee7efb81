#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// Lyric lines per song slide. The values are the stored numbers: never renumber.
enum class LyricLineCount {
    Two = 2,
    Four = 4,
};

[[nodiscard]] inline QList<LyricLineCount> allLyricLineCounts()
{
    return {LyricLineCount::Two, LyricLineCount::Four};
}

// No value for any number but 2 and 4.
[[nodiscard]] inline std::optional<LyricLineCount> lyricLineCount(qint64 rawValue)
{
    switch (rawValue) {
    case 2:
        return LyricLineCount::Two;
    case 4:
        return LyricLineCount::Four;
    default:
        return std::nullopt;
    }
}

inline size_t qHash(LyricLineCount count, size_t seed = 0)
{
    return ::qHash(int(count), seed);
}

// Written as the bare number.
template<>
struct JsonCoding<LyricLineCount>
{
    static Decoded<LyricLineCount> decode(const JsonReader& in)
    {
        auto raw = in.readInteger<qint64>();
        if (!raw) {
            return std::unexpected(std::move(raw.error()));
        }
        if (auto count = lyricLineCount(*raw)) {
            return *count;
        }
        return std::unexpected(in.dataCorrupted(
                QStringLiteral("Cannot initialize LyricLineCount from invalid Int value %1").arg(*raw)));
    }
    static QJsonValue encode(LyricLineCount count, JsonWriter&) { return QJsonValue(int(count)); }
};

} // namespace qm
