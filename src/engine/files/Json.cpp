/*
 * Parses a JSON asset once and hands out light views of its values, which check each type as they
 * are read. JsonFile owns the parsed document, and each Json refers to its file and to one value
 * inside it, so the file must outlive the views and the texts taken from them. A reader starts at
 * root() and goes down by name or through lists. A mismatch ends in fail(), which finds the
 * value's place in the document and throws DataError, so code after a check can rely on it.
 */
#include "engine/files/Json.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>

namespace engine {
namespace {

using rapidjson::Value;

// Counts levels below the root. The limit also bounds the recursion of pathTo, which runs only on
// documents that passed it.
constexpr int MaxDepth = 64;
/// Numbers stay well inside the range of an int, so that readers may convert them freely.
constexpr float MaxNumber = 1e9f;

std::string_view textOf(const Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

// The allowance shrinks by one at each level, and the search stops as soon as it is negative, so
// this recursion stays shallow however deep the document goes.
bool isDeeperThan(const Value& value, int depth) {
    if (depth < 0)
        return true;
    const auto deeper = [depth](const Value& inner) { return isDeeperThan(inner, depth - 1); };
    if (value.IsArray())
        return std::any_of(value.Begin(), value.End(), deeper);
    if (value.IsObject())
        for (const auto& member : value.GetObject())
            if (deeper(member.value))
                return true;
    return false;
}

/// Such as ".bones[2].name". Only a failure needs it, so it is searched for then.
std::optional<std::string> pathTo(const Value& wanted, const Value& from) {
    // Compares addresses and not contents, so equal values elsewhere are not mistaken for the
    // wanted one. This needs views that refer to the document's own values.
    if (&from == &wanted)
        return "";
    if (from.IsArray())
        for (rapidjson::SizeType i = 0; i < from.Size(); ++i)
            if (const auto rest = pathTo(wanted, from[i]))
                return fmt::format("[{}]{}", i, *rest);
    if (from.IsObject())
        for (const auto& member : from.GetObject())
            if (const auto rest = pathTo(wanted, member.value))
                return fmt::format(".{}{}", textOf(member.name), *rest);
    return std::nullopt;
}

} // namespace

// Takes "#rrggbb" or "#rrggbbaa" and returns nothing for other texts.
std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hexadecimal digit, so stopping before
    // the end means a bad text.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, which is red 255, green 128,
    // blue 0 and alpha 255.
    const std::uint32_t rgba = text.size() == 7 ? digits << 8 | 0xff : digits;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

JsonFile::JsonFile(std::string_view name) : name_(name), document_(std::make_unique<rapidjson::Document>()) {
    // A local is enough, because Parse copies the strings it keeps into the document.
    const std::string text = requireAsset(name);
    // The iterative parser does not use the stack, however deep the text is nested.
    document_->Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document_->HasParseError()) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, document_->GetErrorOffset()), '\n') + 1;
        throw DataError(name, fmt::format("line {}: {}", line, GetParseError_En(document_->GetParseError())));
    }
    if (isDeeperThan(*document_, MaxDepth))
        throw DataError(name, "nested too deeply");
}

JsonFile::~JsonFile() = default;

Json JsonFile::root() const {
    return {*this, *document_};
}

void Json::fail(std::string_view fault) const {
    // The root has an empty path, and then the fault stands alone. Otherwise the leading dot goes,
    // giving such as "bones[2].name: expected a text".
    std::string place = pathTo(*value_, *file_->root().value_).value_or("");
    if (place.starts_with('.'))
        place.erase(0, 1);
    throw DataError(file_->name(), place.empty() ? std::string(fault) : fmt::format("{}: {}", place, fault));
}

void Json::expect(bool holds, std::string_view kind) const {
    if (!holds)
        fail(fmt::format("expected {}", kind));
}

bool Json::isNull() const {
    return value_->IsNull();
}

bool Json::isNumber() const {
    return value_->IsNumber();
}

bool Json::isText() const {
    return value_->IsString();
}

bool Json::isList() const {
    return value_->IsArray();
}

bool Json::boolean() const {
    expect(value_->IsBool(), "true or false");
    return value_->GetBool();
}

int Json::integer() const {
    // A number written as 3.0 is a floating-point value to rapidjson and is refused here.
    expect(value_->IsInt(), "an integer");
    return value_->GetInt();
}

float Json::number() const {
    return number(-MaxNumber, MaxNumber);
}

float Json::number(float low, float high) const {
    expect(isNumber(), "a number");
    const double number = value_->GetDouble();
    // Both ends are allowed. The test is made on the double, before narrowing to float, and its
    // negated form refuses NaN too.
    if (!(number >= low && number <= high))
        fail(fmt::format("expected a number from {} to {}", low, high));
    return static_cast<float>(number);
}

std::string_view Json::text() const {
    expect(isText(), "a text");
    return textOf(*value_);
}

// Returns the position of the text in the list, so the third choice gives 2. A caller that
// converts the result to an enum depends on the order of its names.
int Json::choice(Names choices) const {
    const auto found = std::ranges::find(choices, text());
    if (found == choices.end())
        fail(fmt::format("\"{}\" is none of {}", text(), fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

Color Json::color() const {
    const auto color = parseColor(text());
    expect(color.has_value(), "a colour");
    return *color;
}

Vec2 Json::point() const {
    // Exactly two items are required, and a bad one is reported at its own place, such as "[1]".
    const auto parts = items(2);
    return {parts[0].number(), parts[1].number()};
}

Size Json::size() const {
    const auto parts = items(2);
    // Unlike a point, a size refuses negative numbers.
    return {parts[0].number(0, MaxNumber), parts[1].number(0, MaxNumber)};
}

Rect Json::rect() const {
    const auto parts = items(4);
    return {parts[0].number(), parts[1].number(), parts[2].number(0, MaxNumber), parts[3].number(0, MaxNumber)};
}

std::vector<Json> Json::items() const {
    expect(isList(), "a list");
    std::vector<Json> items;
    items.reserve(value_->Size());
    for (const Value& item : value_->GetArray())
        items.push_back({*file_, item});
    return items;
}

std::vector<Json> Json::items(std::size_t count) const {
    // The type is tested first, because rapidjson allows Size() only on an array.
    if (!isList() || value_->Size() != count)
        fail(fmt::format("expected a list of {}", count));
    return items();
}

// Keeps the order of the file, and a name that occurs twice is listed twice.
std::vector<std::pair<std::string_view, Json>> Json::members() const {
    expect(value_->IsObject(), "an object");
    std::vector<std::pair<std::string_view, Json>> members;
    members.reserve(value_->MemberCount());
    for (const auto& member : value_->GetObject())
        members.emplace_back(textOf(member.name), Json(*file_, member.value));
    return members;
}

// A missing member is reported at the place of the object that lacks it.
Json Json::operator[](std::string_view name) const {
    const auto member = find(name);
    if (!member)
        fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

// Searches from the front, so the first of two members with the same name is found.
std::optional<Json> Json::find(std::string_view name) const {
    expect(value_->IsObject(), "an object");
    for (const auto& member : value_->GetObject())
        if (textOf(member.name) == name)
            return Json(*file_, member.value);
    return std::nullopt;
}

// Catches misspelt members, which the readers with a default would otherwise pass over. The second
// list lets a caller add names to a shared one.
void Json::allowOnly(Names names, std::span<const std::string_view> more) const {
    for (const auto& [name, value] : members())
        if (std::ranges::count(names, name) + std::ranges::count(more, name) == 0)
            fail(fmt::format("unknown member \"{}\"", name));
}

// The default stands in only for an absent member. One that is present with the wrong type, null
// included, still fails, as it does in the similar readers below.
bool Json::booleanOr(std::string_view name, bool otherwise) const {
    const auto member = find(name);
    return member ? member->boolean() : otherwise;
}

float Json::numberOr(std::string_view name, float otherwise) const {
    const auto member = find(name);
    return member ? member->number() : otherwise;
}

// The result refers to the document or to the caller's own default, which must then live as long
// as the result is used.
std::string_view Json::textOr(std::string_view name, std::string_view otherwise) const {
    const auto member = find(name);
    return member ? member->text() : otherwise;
}

// An absent list reads as an empty one, so callers can loop over it without a test.
std::vector<Json> Json::itemsOf(std::string_view name) const {
    const auto member = find(name);
    return member ? member->items() : std::vector<Json>{};
}

std::vector<std::pair<std::string_view, Json>> Json::membersOf(std::string_view name) const {
    const auto member = find(name);
    return member ? member->members() : std::vector<std::pair<std::string_view, Json>>{};
}

} // namespace engine
