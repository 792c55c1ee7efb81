/*
 * Reduces the values of one property across a selection to a single state that can be shown,
 * compared and hashed. The summing function builds the state from optional values, and display
 * then turns it into text through a formatter given by the caller. A mix keeps none of the values
 * that caused it, so any two mixed results are equal.
 */
#pragma once

#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace qm {

// One property summed up over several selected things: no value, one shared value,
// or a mix.
template<class T>
class MixedValue
{
public:
    struct None
    {
        friend bool operator==(const None&, const None&) = default;
    };
    struct Uniform
    {
        T value;
        friend bool operator==(const Uniform&, const Uniform&) = default;
    };
    struct Mixed
    {
        friend bool operator==(const Mixed&, const Mixed&) = default;
    };

    MixedValue() = default;
    explicit MixedValue(Uniform uniform)
        : m_value(std::move(uniform))
    {
    }
    explicit MixedValue(Mixed mixed)
        : m_value(mixed)
    {
    }

    // Absent values are skipped; the first value that differs from the first present
    // one makes the result mixed.
    template<class Range>
    [[nodiscard]] static MixedValue summing(const Range& values)
    {
        // Holds the first present value for comparison. Absent, 3, absent, 3 gives uniform 3; 3, 4
        // gives mixed at the 4 without looking further; an empty range or one with only absent
        // values gives none.
        std::optional<T> first;
        for (const std::optional<T>& value : values) {
            if (!value) {
                continue;
            }
            if (!first) {
                first = *value;
            } else if (!(*value == *first)) {
                return MixedValue(Mixed{});
            }
        }
        return first ? MixedValue(Uniform{*first}) : MixedValue();
    }

    // "—", U+2014.
    [[nodiscard]] static QString mixedMark() { return QString(QChar(0x2014)); }

    [[nodiscard]] std::optional<T> uniform() const
    {
        if (const auto* u = std::get_if<Uniform>(&m_value)) {
            return u->value;
        }
        return std::nullopt;
    }
    [[nodiscard]] bool isNone() const { return std::holds_alternative<None>(m_value); }
    [[nodiscard]] bool isMixed() const { return std::holds_alternative<Mixed>(m_value); }

    [[nodiscard]] QString display(const std::function<QString(const T&)>& text) const
    {
        // The formatter is called for a shared value alone; none gives an empty string.
        if (const auto* u = std::get_if<Uniform>(&m_value)) {
            return text(u->value);
        }
        return isMixed() ? mixedMark() : QString();
    }

    friend bool operator==(const MixedValue&, const MixedValue&) = default;
    friend size_t qHash(const MixedValue& m, size_t seed = 0)
    {
        if (const auto* u = std::get_if<Uniform>(&m.m_value)) {
            return qHashMulti(seed, 1, u->value);
        }
        // The tags 0, 1 and 2 separate the three states, with 1 hashed together with the shared
        // value above.
        return qHash(m.isNone() ? 0 : 2, seed);
    }

private:
    // None must stay the first alternative, because a default-constructed variant holds its first
    // one.
    std::variant<None, Uniform, Mixed> m_value;
};

} // namespace qm
