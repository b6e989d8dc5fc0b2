/*
 * Fills number patterns, splits text and walks UTF-8. Decoding and prefixes both take characters
 * off the front through takeCharacter, which removes at least one byte each time, so their loops
 * end.
 */
#include "engine/core/Text.h"

#include <bit>

namespace engine {

namespace {

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };

    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading 1 bit marks a continuation byte with no lead before it, and no character is
    // longer than four bytes.
    if (length == 1 || length > 4)
        return Replacement;
    // Keeps the payload bits of the lead. For E2 82 AC the length is 3 and the mask 0x0F, giving
    // 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (take() & 0x3F);
    }
    return character;
}

} // namespace

std::string formatNumbers(std::string_view pattern, std::initializer_list<long long> numbers) {
    std::string text;
    const long long* next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character the pair is one byte long and matches neither pattern, so a lone %
        // is copied.
        const std::string_view pair = pattern.substr(i, 2);
        if (pair == "%d" && next != numbers.end()) {
            text += std::to_string(*next++);
            ++i;
        } else {
            text += pattern[i];
            if (pair == "%%")
                ++i;
        }
    }
    return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string_view utf8Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine
