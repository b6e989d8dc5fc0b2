// The variables in force at an element of a picture, and the `{{ }}` and `data-` notations that use and set them.
#pragma once

#include "core/Dictionary.h"
#include "svg/Expression.h"

#include <pugixml.hpp>

namespace bake {

struct Scope {
    const Texts* texts = nullptr;
    std::string language = BaseLanguage;
    Variables variables = {};

    /// The text with each `{{ }}` replaced by its value.
    std::string fill(std::string_view text) const;
    double number(std::string_view expression) const;
    /// The whole numbers of "first..last".
    std::vector<int> range(std::string_view text) const;
    /// This scope after "name=value; name=value". A value that is no expression is kept as a word.
    Scope with(std::string_view assignments) const;
    /// A scope for each time that an element is drawn: after its `data-repeat`, `data-with` and `data-if`.
    std::vector<Scope> enter(pugi::xml_node element) const;
};

} // namespace bake
