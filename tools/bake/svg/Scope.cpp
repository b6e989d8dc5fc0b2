/*
 * Evaluates the notations that set and use variables. Text goes through fill, which resolves
 * placeholders; number evaluates what fill returns, and range, with and enter build on these. No
 * method changes its own scope: with and enter return copies, so what one element sets does not
 * reach its siblings.
 */
#include "svg/Scope.h"

#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

Value placeholderValue(const std::string& source, const Scope& scope) {
    if (contains(source, ":") && (source.starts_with("text ") || source.starts_with("TEXT "))) {
        // Both prefixes are five characters long. The capitalised one asks for the text in
        // capitals.
        const std::string text = scope.texts->find(source.substr(5), scope.language);
        return source[0] == 'T' ? capitals(text) : text;
    }
    Value value = evaluate(source, scope.variables);
    // A result equal to its source counts as an unknown name, so a typing error fails instead of
    // ending up in the drawing. Colours such as #fff pass, and so does a variable whose value is
    // its own name.
    if (value == Value(source) && !source.starts_with('#') && !scope.variables.contains(source))
        throw Error("there is no such variable");
    return value;
}

Value assignedValue(const std::string& source, const Variables& variables) {
    try {
        return evaluate(source, variables);
    } catch (const Error& fault) {
        // Only these signs mark a failed source as a broken formula. A hyphen or a slash does not,
        // since plain words and paths hold them too.
        const bool meantAsArithmetic = source.find_first_of("*?^") != source.npos;
        if (meantAsArithmetic)
            throw Error("in \"{}\": {}", source, fault.what());
        return source;
    }
}

} // namespace

std::string Scope::fill(std::string_view text) const {
    // With i = 2, "{{a{{i}}}}" first becomes "{{a2}}" and then the value of a2.
    std::string filled(text);
    // From the last to the first, so that placeholders may nest.
    for (size_t open = filled.rfind("{{"); open != filled.npos; open = filled.rfind("{{", open)) {
        const size_t close = filled.find("}}", open);
        if (close == filled.npos)
            throw Error("{{{{ is not closed in \"{}\"", text);
        const std::string source = trimmed(filled.substr(open + 2, close - open - 2));
        const std::string value = within("{{" + source + "}}", [&] { return toText(placeholderValue(source, *this)); });
        filled.replace(open, close + 2 - open, value);
        // Two minus signs cancel out, and the space keeps the numbers of a list apart: "5-{{x}}"
        // with x = -3 gives "5 3".
        if (open > 0 && filled[open - 1] == '-' && value.starts_with('-'))
            filled.replace(open - 1, 2, " "); // "-{{x}}" with a negative x
    }
    return filled;
}

double Scope::number(std::string_view expression) const {
    return within(fmt::format("in \"{}\"", expression),
                  [&] { return toNumber(evaluate(fill(expression), variables)); });
}

std::vector<int> Scope::range(std::string_view text) const {
    const auto [from, to] = splitPair(text, "..");
    const int first = int(std::floor(number(from)));
    const int last = int(std::floor(number(to)));
    // "3..0" counts down, but "1..count" is empty for a count of 0.
    const int step = last < first && to.find_first_not_of("-0123456789") == to.npos ? -1 : 1;
    std::vector<int> numbers;
    // Multiplying by the step turns the comparison round when counting down: "3..0" gives 3, 2, 1,
    // 0. Both ends are included.
    for (int value = first; value * step <= last * step; value += step)
        numbers.push_back(value);
    return numbers;
}

Scope Scope::with(std::string_view assignments) const {
    Scope inner = *this;
    for (const std::string& assignment : split(assignments, ';')) {
        const auto [name, source] = splitPair(assignment, "=");
        // Evaluated in the inner scope, so later assignments see earlier ones: "a=2; b=a*3" sets b
        // to 6.
        Value value = assignedValue(inner.fill(source), inner.variables);
        inner.variables[name] = std::move(value);
    }
    return inner;
}

std::vector<Scope> Scope::enter(pugi::xml_node element) const {
    std::vector<Scope> scopes = {*this};
    for (const std::string& loop : split(element.attribute("data-repeat").value(), ';')) {
        const auto [name, bounds] = splitPair(loop, "=");
        // Each further loop runs inside the earlier ones and may use their variables: "a=0..1;
        // b=0..a" gives the pairs 0 0, 1 0 and 1 1. An empty range leaves no scope, and the
        // element is not drawn.
        for (const Scope& outer : std::exchange(scopes, {}))
            for (const int value : outer.range(bounds))
                scopes.emplace_back(outer).variables[name] = double(value);
    }
    if (const auto assignments = element.attribute("data-with"))
        for (Scope& scope : scopes)
            scope = scope.with(assignments.value());
    if (const auto condition = element.attribute("data-if"))
        std::erase_if(scopes, [&](const Scope& scope) { return scope.number(condition.value()) == 0; });
    return scopes;
}

} // namespace bake
