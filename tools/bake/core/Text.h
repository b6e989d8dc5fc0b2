// Small operations on text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

std::string trimmed(std::string_view text);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);
/// The trimmed halves around the first separator, which must be there.
std::pair<std::string, std::string> splitPair(std::string_view text, std::string_view separator);
std::string replaced(std::string text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

struct Line {
    int number;
    std::string text;
};
/// The lines that are neither blank nor `#` comments, with their indentation.
std::vector<Line> meaningfulLines(std::string_view text);

/// The characters of UTF-8 text, each as a string.
std::vector<std::string> characters(const std::string& text);
std::string capitals(const std::string& text);
std::string base64(std::string_view bytes);
/// A fingerprint of some bytes, in hexadecimal.
std::string digest(std::string_view bytes);

} // namespace bake
