#pragma once

#include "model/livestate/FrozenFrame.h"
#include "model/livestate/HoldKind.h"

#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

// What covers the audience output instead of the operator's slide, if anything.
struct LiveHold
{
    struct None
    {
        friend bool operator==(const None&, const None&) = default;
    };
    struct Blank
    {
        friend bool operator==(const Blank&, const Blank&) = default;
    };
    struct Logo
    {
        friend bool operator==(const Logo&, const Logo&) = default;
    };
    struct Freeze
    {
        FrozenFrame frame;
        friend bool operator==(const Freeze&, const Freeze&) = default;
    };
    // The slide without its text.
    struct ClearText
    {
        friend bool operator==(const ClearText&, const ClearText&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<None, Blank, Logo, Freeze, ClearText> value;

    [[nodiscard]] static LiveHold none() { return {None{}}; }
    [[nodiscard]] static LiveHold blank() { return {Blank{}}; }
    [[nodiscard]] static LiveHold logo() { return {Logo{}}; }
    [[nodiscard]] static LiveHold freeze(FrozenFrame frame) { return {Freeze{std::move(frame)}}; }
    [[nodiscard]] static LiveHold clearText() { return {ClearText{}}; }

    template<class Case>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<Case>(value);
    }
    template<class Case>
    [[nodiscard]] const Case* as() const
    {
        return std::get_if<Case>(&value);
    }

    // Absent for `none`.
    [[nodiscard]] std::optional<HoldKind> kind() const;
    // Blank and logo keep the message off the audience output; a freeze and clear
    // text show it.
    [[nodiscard]] bool hidesMessage() const;

    friend bool operator==(const LiveHold&, const LiveHold&) = default;
};

[[nodiscard]] size_t qHash(const LiveHold& hold, size_t seed = 0);

} // namespace qm
