// Strict reading of JSON assets: whatever does not fit throws a DataError that names the file, the place and the fault.
#pragma once

#include "engine/core/Geometry.h"

#include <rapidjson/fwd.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonFile;

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

/// A value in a JsonFile, which must outlive it and the texts taken from it.
class Json {
public:
    using Names = std::initializer_list<std::string_view>;

    bool isNull() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;

    bool boolean() const;
    int integer() const;
    float number() const;
    /// Both ends included.
    float number(float low, float high) const;
    std::string_view text() const;
    /// The index of the text among the choices.
    int choice(Names choices) const;
    Color color() const;
    /// `[x, y]`
    Vec2 point() const;
    /// `[width, height]`, neither negative.
    Size size() const;
    /// `[x, y, width, height]`
    Rect rect() const;

    std::vector<Json> items() const;
    /// A list of exactly this length.
    std::vector<Json> items(std::size_t count) const;
    /// In the file's order.
    std::vector<std::pair<std::string_view, Json>> members() const;
    /// A member that must be there.
    Json operator[](std::string_view name) const;
    std::optional<Json> find(std::string_view name) const;
    /// Refuses a member that is in neither list.
    void allowOnly(Names names, std::span<const std::string_view> more = {}) const;

    // Members that may be left out.
    bool booleanOr(std::string_view name, bool otherwise) const;
    float numberOr(std::string_view name, float otherwise) const;
    std::string_view textOr(std::string_view name, std::string_view otherwise) const;
    std::vector<Json> itemsOf(std::string_view name) const;
    std::vector<std::pair<std::string_view, Json>> membersOf(std::string_view name) const;

    [[noreturn]] void fail(std::string_view fault) const;

private:
    friend class JsonFile;

    Json(const JsonFile& file, const rapidjson::Value& value) : file_(&file), value_(&value) {}
    void expect(bool holds, std::string_view kind) const;

    const JsonFile* file_;
    const rapidjson::Value* value_;
};

class JsonFile {
public:
    /// Throws DataError when the asset is missing, is no JSON or is nested too deeply to be walked.
    explicit JsonFile(std::string_view name);
    JsonFile(const JsonFile&) = delete;
    ~JsonFile();

    const std::string& name() const { return name_; }
    Json root() const;

private:
    std::string name_;
    std::unique_ptr<rapidjson::Document> document_;
};

} // namespace engine
