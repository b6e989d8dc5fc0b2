/*
 * Text helpers built on standard strings, with GLib for Unicode capitals, Base64 and hashing. Each
 * returns strings of its own, so results don't depend on the views passed in.
 */
#include "core/Text.h"

#include "core/Error.h"

#include <glib.h>

#include <sstream>

namespace bake {
namespace {

// Takes over a string that GLib allocated, which must be released with g_free.
std::string adopt(gchar* text) {
    std::string copy = text;
    g_free(text);
    return copy;
}

const guchar* bytesOf(std::string_view text) {
    return reinterpret_cast<const guchar*>(text.data());
}

} // namespace

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// A last piece without a separator counts, and blank ones vanish: "a, ,b" split at a comma gives
// "a" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (std::string piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

// Later separators stay in the second half: "a=b=c" gives "a" and "b=c". Either half may be empty.
std::pair<std::string, std::string> splitPair(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == text.npos)
        throw Error("expected '{}' in \"{}\"", separator, trimmed(text));
    return {trimmed(text.substr(0, at)), trimmed(text.substr(at + separator.size()))};
}

// The search resumes behind the inserted text, so `to` may contain `from`, as when "\n" becomes
// "\r\n". `from` must not be empty, since it would match without end.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::vector<Line> meaningfulLines(std::string_view text) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the numbers match those an editor shows.
    for (int number = 1; std::getline(stream, line); ++number)
        if (const std::string core = trimmed(line); !core.empty() && core[0] != '#')
            lines.push_back({number, line});
    return lines;
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> found;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. In "é", C3 starts one and A9 joins it.
        // A stray continuation byte at the very start opens a piece, so there is one to append to.
        const bool continuation = (byte & 0xc0) == 0x80;
        if (!continuation || found.empty())
            found.emplace_back();
        found.back() += byte;
    }
    return found;
}

// The result can be longer than the text, as "ß" becomes "SS".
std::string capitals(const std::string& text) {
    return adopt(g_utf8_strup(text.c_str(), -1));
}

std::string base64(std::string_view bytes) {
    return adopt(g_base64_encode(bytesOf(bytes), bytes.size()));
}

std::string digest(std::string_view bytes) {
    return adopt(g_compute_checksum_for_data(G_CHECKSUM_SHA1, bytesOf(bytes), bytes.size()));
}

} // namespace bake
