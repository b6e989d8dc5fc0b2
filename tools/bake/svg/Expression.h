// The arithmetic that pictures are written with.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace bake {

/// A number, or a word such as a colour or an id.
using Value = std::variant<double, std::string>;
using Variables = std::map<std::string, Value, std::less<>>;

/// A name that is no variable stands for itself, as in `pick(i, red, gold)`, but cannot be calculated with.
Value evaluate(std::string_view expression, const Variables& variables);

double toNumber(const Value& value);
std::string toText(const Value& value);

} // namespace bake
