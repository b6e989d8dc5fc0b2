/*
 * Computes a formula in one pass over its text, without building a tree. The parser's methods
 * share `rest` and take what they read off its front: conditional() calls binary(), that calls
 * unary(), that calls primary(), and primary() starts again at conditional() for brackets and
 * arguments. Since values are worked out as they are read, both branches of a `?` and both sides
 * of `&&` are evaluated, and an error in the one that does not count still throws. Words travel
 * along with numbers until toNumber() refuses them.
 */
#include "svg/Expression.h"

#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake {
namespace {

using Numbers = const std::vector<double>&;

constexpr double Degree = std::numbers::pi / 180;

// Hashes the seeds, in order, to a number from 0 up to but not including 1, so that equal seeds
// give the same result on each run. Seeds are rounded to steps of 1/4096 first, so smaller
// differences can vanish.
double fixedRandom(Numbers seeds) {
    uint64_t state = 0;
    for (const double seed : seeds) {
        state += uint64_t(std::llround(seed * 4096)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // 53 bits are what a double holds exactly, so the quotient cannot round up to 1.
    return double(state >> 11) / double(uint64_t(1) << 53);
}

// call() checks the arity before `apply` runs, so the functions index their numbers unchecked.
// With arity 0 they may still rely on one number, because arguments() reads at least one.
struct Function {
    std::string_view name;
    size_t arity; // 0: any number
    double (*apply)(Numbers);
};

// Angles are in degrees. `clamp` takes the value, then the lower and upper limit: clamp(5, 0, 3)
// is 3. `mix` does not limit its share here, so mix(0, 10, 1.5) is 15.
constexpr Function Functions[] = {
    {"sin", 1, [](Numbers x) { return std::sin(x[0] * Degree); }},
    {"cos", 1, [](Numbers x) { return std::cos(x[0] * Degree); }},
    {"sqrt", 1, [](Numbers x) { return std::sqrt(x[0]); }},
    {"abs", 1, [](Numbers x) { return std::abs(x[0]); }},
    {"floor", 1, [](Numbers x) { return std::floor(x[0]); }},
    {"round", 1, [](Numbers x) { return std::round(x[0]); }},
    {"min", 0, [](Numbers x) { return std::ranges::min(x); }},
    {"max", 0, [](Numbers x) { return std::ranges::max(x); }},
    {"clamp", 3, [](Numbers x) { return std::min(std::max(x[0], x[1]), x[2]); }},
    {"mix", 3, [](Numbers x) { return std::lerp(x[0], x[1], x[2]); }},
    {"rand", 0, fixedRandom},
};

struct Operator {
    std::string_view sign;
    int rank; // the higher binds tighter
    double (*apply)(double, double);
};

constexpr int EqualityRank = 3;
constexpr int PowerRank = 7;
// acceptOperator() takes the first sign that fits, so `<=` must stand before `<`, or the `=` would
// be left over. `%` takes the sign of its right side: -1 % 4 is -1 - 4 * -1 = 3.
constexpr Operator Operators[] = {
    {"||", 1, [](double a, double b) { return double(a != 0 || b != 0); }},
    {"&&", 2, [](double a, double b) { return double(a != 0 && b != 0); }},
    {"==", EqualityRank, [](double a, double b) { return double(a == b); }},
    {"!=", EqualityRank, [](double a, double b) { return double(a != b); }},
    {"<=", 4, [](double a, double b) { return double(a <= b); }},
    {">=", 4, [](double a, double b) { return double(a >= b); }},
    {"<", 4, [](double a, double b) { return double(a < b); }},
    {">", 4, [](double a, double b) { return double(a > b); }},
    {"+", 5, [](double a, double b) { return a + b; }},
    {"-", 5, [](double a, double b) { return a - b; }},
    {"*", 6, [](double a, double b) { return a * b; }},
    {"/", 6, [](double a, double b) { return a / b; }},
    {"%", 6, [](double a, double b) { return a - b * std::floor(a / b); }},
    {"^", PowerRank, [](double a, double b) { return std::pow(a, b); }},
};

bool isWord(const Value& value) {
    return std::holds_alternative<std::string>(value);
}

// Blends each channel by itself and writes six digits, whichever form came in: `#000` and `#fff`
// at 0.5 give 127.5, rounded to 128, thus `#808080`.
std::string mixColours(const std::string& from, const std::string& to, double share) {
    const auto channel = [](const std::string& colour, size_t index) {
        if (!colour.starts_with('#') || (colour.size() != 4 && colour.size() != 7))
            throw Error("'{}' is not a colour that can be mixed", colour);
        // A short colour doubles its digit, so channel 1 of `#f80` is `88`. In a long one, channel
        // 1 starts at character 3.
        const auto digits = colour.size() == 4 ? std::string(2, colour[1 + index]) : colour.substr(1 + 2 * index, 2);
        return double(std::stoi(digits, nullptr, 16));
    };
    std::string mixed = "#";
    // The share is held to 0 to 1, as a channel beyond 255 would need a third digit.
    for (size_t index = 0; index < 3; ++index)
        mixed += fmt::format(
            "{:02x}", std::lround(std::lerp(channel(from, index), channel(to, index), std::clamp(share, 0.0, 1.0))));
    return mixed;
}

// `pick` and the mixing of colours come first because they work with words. What is left goes to
// the table, where each argument must be a number.
Value call(const std::string& name, const std::vector<Value>& arguments) {
    if (name == "pick" && arguments.size() > 1) {
        const long choices = std::ssize(arguments) - 1;
        const long index = std::lround(std::floor(toNumber(arguments[0])));
        // Wraps in both directions. With three choices, index 4 gives 1, and index -1 gives (-1 +
        // 3) % 3 = 2, the last; the inner `%` alone would stay negative.
        return arguments[1 + (index % choices + choices) % choices];
    }
    if (name == "mix" && arguments.size() == 3 && isWord(arguments[0]))
        return mixColours(toText(arguments[0]), toText(arguments[1]), toNumber(arguments[2]));

    const Function* function = std::ranges::find(Functions, name, &Function::name);
    if (function == std::end(Functions) || (function->arity != 0 && function->arity != arguments.size()))
        throw Error("there is no function {} of {} arguments", name, arguments.size());
    std::vector<double> numbers;
    std::ranges::transform(arguments, std::back_inserter(numbers), toNumber);
    return function->apply(numbers);
}

/// Evaluates as it reads, by precedence climbing.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : rest(text), variables(variables) {}

    Value whole() {
        Value value = conditional();
        if (!trimmed(rest).empty())
            throw Error("unexpected \"{}\"", trimmed(rest));
        return value;
    }

private:
    // Each branch is a conditional again, so `a ? 1 : b ? 2 : 3` groups to the right. Without a
    // `?` the value passes through, even if it is a word.
    Value conditional() {
        Value condition = binary(1);
        if (!accept("?"))
            return condition;
        const Value yes = conditional();
        expect(":");
        const Value no = conditional();
        return toNumber(condition) != 0 ? yes : no;
    }

    // Takes in operators of at least this rank. The right side is read one rank higher, so 8 - 3 -
    // 2 is (8 - 3) - 2 = 3. A power reads its right side at its own rank instead: 2 ^ 3 ^ 2 is 2 ^
    // 9 = 512.
    Value binary(int lowestRank) {
        Value left = unary();
        while (const Operator* op = acceptOperator(lowestRank)) {
            const Value right = binary(op->rank == PowerRank ? PowerRank : op->rank + 1);
            // Whether the words are equal becomes 1 or 0 and is compared with 1, which serves both
            // `==` and `!=`. A word against a number falls to toNumber() and throws.
            if (op->rank == EqualityRank && isWord(left) && isWord(right))
                left = op->apply(left == right, true);
            else
                left = op->apply(toNumber(left), toNumber(right));
        }
        return left;
    }

    // A minus takes in the powers that follow, so -2 ^ 2 is -4. `!` takes only the next operand,
    // so `!a == b` compares `!a` with `b`.
    Value unary() {
        if (accept("-"))
            return -toNumber(binary(PowerRank));
        if (accept("!"))
            return double(toNumber(unary()) == 0);
        return primary();
    }

    Value primary() {
        if (accept("(")) {
            Value inner = conditional();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            std::string quoted = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return quoted;
        }
        if (!rest.empty() && (std::isdigit(uint8_t(rest[0])) || rest[0] == '.'))
            return number();

        // `#` belongs to a name, so a colour needs no quotes. A hyphen does not: `a-b` subtracts.
        const std::string name = takeWhile([](char c) { return std::isalnum(uint8_t(c)) || c == '_' || c == '#'; });
        if (name.empty())
            throw Error("expected a value at \"{}\"", rest);
        if (accept("("))
            return call(name, arguments());
        const auto variable = variables.find(name);
        return variable == variables.end() ? Value(name) : variable->second;
    }

    double number() {
        double value = 0;
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }

    // The opening bracket is already taken. At least one value must follow, so `rand()` throws.
    std::vector<Value> arguments() {
        std::vector<Value> values;
        do
            values.push_back(conditional());
        while (accept(","));
        expect(")");
        return values;
    }

    // An operator of lower rank stays in `rest` for an outer call of binary() to find.
    const Operator* acceptOperator(int lowestRank) {
        for (const Operator& op : Operators)
            if (op.rank >= lowestRank && accept(op.sign))
                return &op;
        return nullptr;
    }

    // Drops leading space even when the sign does not follow. primary() relies on this to find a
    // digit or a name at the very front.
    bool accept(std::string_view sign) {
        takeWhile([](char c) { return std::isspace(uint8_t(c)) != 0; });
        const bool found = rest.starts_with(sign);
        if (found)
            rest.remove_prefix(sign.size());
        return found;
    }

    void expect(std::string_view sign) {
        if (!accept(sign))
            throw Error("expected '{}' at \"{}\"", sign, rest);
    }

    std::string takeWhile(bool (*belongs)(char)) {
        std::string taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    const Variables& variables;
};

} // namespace

Value evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).whole();
}

// A misspelt variable shows up here, since primary() lets an unknown name pass as a word.
double toNumber(const Value& value) {
    if (isWord(value))
        throw Error("'{}' is not a number or a known variable", std::get<std::string>(value));
    return std::get<double>(value);
}

// Writes up to six decimals: 2.5 becomes `2.500000`, then `2.5`. Infinity, as from a division by
// zero, throws.
std::string toText(const Value& value) {
    if (isWord(value))
        return std::get<std::string>(value);
    if (!std::isfinite(toNumber(value)))
        throw Error("the result is not a finite number");
    std::string text = fmt::format("{:.6f}", toNumber(value));
    // The text has a decimal point at this stage, so the zeros of 100 are not cut.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    // A tiny negative number such as -0.0000001 has been rounded to `-0`.
    return text == "-0" ? "0" : text;
}

} // namespace bake
