// How baking fails: with one line that says where and why.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace bake {

struct Error : std::runtime_error {
    template <typename... Arguments>
    explicit Error(fmt::format_string<Arguments...> message, Arguments&&... arguments)
        : std::runtime_error(fmt::format(message, std::forward<Arguments>(arguments)...)) {}
};

/// Does some work, and puts `place` before the message of its failure unless that already starts with it.
template <typename Work>
auto within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const std::exception& fault) {
        if (std::string_view(fault.what()).starts_with(place))
            throw;
        throw Error("{}: {}", place, fault.what());
    }
}

} // namespace bake
