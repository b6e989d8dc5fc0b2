// Small operations on UTF-8 text.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Replaces each %d with the next number and %% with %. Anything else stays, so any text is a safe pattern.
std::string formatNumbers(std::string_view pattern, std::initializer_list<long long> numbers);

template <class... Ints>
std::string numbered(std::string_view pattern, Ints... numbers) {
    return formatNumbers(pattern, {static_cast<long long>(numbers)...});
}

std::vector<std::string> split(std::string_view text, char separator);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The first `count` characters.
std::string_view utf8Prefix(std::string_view text, std::size_t count);

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// A map by name whose `find` takes a string_view without allocating.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

} // namespace engine
