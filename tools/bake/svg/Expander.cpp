/*
 * Turns one picture with variables, repeats and calls into an SVG document that stands alone.
 * run() copies the picture under a scope: copyChildren opens the scopes of each child, and draw
 * copies one element, fills in its attributes and goes on to its children or, for a `<use>`, to
 * what it calls. What must stay a reference goes through require and instantiate, which put a copy
 * into the output's defs and give its new id. These steps share the output, the known copies and
 * the nesting depth, so an Expander serves for one run.
 */
#include "svg/Expander.h"

#include "core/Error.h"
#include "core/Text.h"

#include <optional>

namespace bake {
namespace {

// Counted in nested calls of draw, so that a definition calling itself ends in an error and not in
// an exhausted stack.
constexpr int DeepestNesting = 200;

bool isPaint(Element element) {
    return isOneOf(element.name(), {"linearGradient", "radialGradient", "pattern"});
}

// The others show nothing where they stand. They reach the output only when something refers to
// them, or, for styles, through run().
bool isDrawnInPlace(Element element) {
    return !isPaint(element) && !isOneOf(element.name(), {"defs", "filter", "clipPath", "mask", "marker", "symbol",
                                                          "style", "title", "desc"});
}

// Includes the element itself, and stops at the document node: a circle in a group gives svg, g,
// circle.
std::vector<Element> lineage(Element element) {
    std::vector<Element> outermostFirst;
    for (; element.type() == pugi::node_element; element = element.parent())
        outermostFirst.insert(outermostFirst.begin(), element);
    return outermostFirst;
}

class Expander {
public:
    // The libraries are searched in this order, so the picture's own ids hide those of the file,
    // and these the shared ones. The list holds the address of `own`, so an Expander must not be
    // copied.
    Expander(Element picture, const Definitions& file, const Definitions& shared)
        : picture(picture), libraries{&own, &file, &shared} {
        own.addAllBelow(picture);
    }

    pugi::xml_document run(const Scope& scope) {
        const Element source = picture.root().child("svg");
        Element root = output.append_child("svg");
        defs = root.append_child("defs");
        // Set first as a default: attributes of the file's root may replace it, and those of the
        // picture may replace both.
        setAttribute(root, "font-family", "Play");
        if (source != picture)
            copyAttributes(source, root, scope);
        copyAttributes(picture, root, scope);
        setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        // Styles are taken from the whole file, not just the picture, with their variables filled
        // in and their links led to the new ids.
        for (const Element style : descendants(source))
            if (isOneOf(style.name(), {"style"}))
                defs.append_child("style").text() = linkUrls(scope.fill(style.text().get()), scope).c_str();
        copyChildren(picture, root, scope);
        return std::move(output);
    }

private:
    struct Definition {
        Element element;
        /// The scopes to draw it in: several if it repeats, none if its condition fails.
        std::vector<Scope> scopes;
    };

    // Text survives only inside text and tspan; the white space between other elements is dropped.
    // A child is drawn once for each scope that entering it gives, so perhaps not at all.
    void copyChildren(Element from, Element to, const Scope& scope) {
        for (const Element child : from.children()) {
            if (child.type() != pugi::node_element) {
                if (isOneOf(from.name(), {"text", "tspan"}))
                    to.append_child(pugi::node_pcdata).set_value(scope.fill(child.value()).c_str());
            } else if (isDrawnInPlace(child)) {
                for (const Scope& inner : scope.enter(child))
                    draw(child, to, inner);
            }
        }
    }

    Element draw(Element source, Element parent, const Scope& scope) {
        if (++depth > DeepestNesting)
            throw Error("a definition refers to itself without end");
        const Element copy = parent.append_child(source.name());
        // Comes first because drawUse and the classes work on the copied attributes, in which the
        // variables are already filled in.
        copyAttributes(source, copy, scope);
        if (isOneOf(source.name(), {"use"}))
            drawUse(copy, scope);
        else
            copyChildren(source, copy, scope);
        // Done when the copy is complete, so that the twin holds all its children. It is flipped
        // about x = 0. The source is asked, as this attribute is not copied.
        if (source.attribute("data-mirror"))
            transformBy(parent.append_copy(copy), "scale(-1 1)");
        --depth;
        return copy;
    }

    /// A `<use>` becomes a group around what it calls, except where SVG needs it to stay a reference.
    void drawUse(Element use, const Scope& scope) {
        const std::string href = use.attribute("href").value();
        // The comparison counts as 0 or 1, so "#star" and "star" both look for "star".
        const Definition target = require(href.substr(href.starts_with('#')), scope);
        const bool isViewport = isOneOf(target.element.name(), {"svg", "symbol"});
        // A viewBox has to be scaled to the size of the call, which a plain group cannot do. A
        // clipPath may not contain groups, so there the reference stays too.
        const bool isFitted = isViewport && target.element.attribute("viewBox") &&
                              (use.attribute("width") || isOneOf(target.element.name(), {"symbol"}));
        if (isFitted || isOneOf(use.parent().name(), {"clipPath"}))
            return setAttribute(use, "href", "#" + instantiate(target));

        use.set_name("g");
        // The shift goes after the element's own transform, as SVG orders it: "rotate(30)" with x
        // = 10 and y = 5 becomes "rotate(30) translate(10 5)". It must be read before the
        // attributes are removed below.
        if (use.attribute("x") || use.attribute("y"))
            setAttribute(use, "transform",
                         trimmed(fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                             use.attribute("x").as_double(), use.attribute("y").as_double())));
        for (const char* name : {"href", "x", "y", "width", "height"})
            use.remove_attribute(name);
        // A repeated target is drawn once for each of its scopes. A symbol would not show in
        // place, so viewports turn into groups after they are drawn.
        for (const Scope& inner : target.scopes)
            if (Element drawn = draw(target.element, use, inner); isViewport)
                drawn.set_name("g");
    }

    void copyAttributes(Element from, Element to, const Scope& scope) {
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const std::string name = replaced(attribute.name(), "xlink:", "");
            // Ids are left out because a definition drawn twice would repeat them; instantiate
            // gives new ones. Of the data attributes, just these three are passed on.
            if (name == "id" || (name.starts_with("data-") && !isOneOf(name, {"data-soft", "data-fit", "data-margin"})))
                continue;
            // Variables go first, since the id inside a link may contain one.
            std::string value = linkUrls(scope.fill(attribute.value()), scope);
            // A gradient may build on another through href, so its target is copied as well. A
            // `<use>` is left to drawUse.
            if (name == "href" && value.starts_with('#') && !isOneOf(from.name(), {"use"}))
                value = "#" + instantiate(require(value.substr(1), scope));
            setAttribute(to, name.c_str(), value);
        }
        applyClasses(to, scope);
    }

    void applyClasses(Element element, const Scope& scope) {
        // Asked before the loop sets any fill: the element's own fill beats a paint class, and
        // among several paint classes the last one wins.
        const bool hasOwnFill = element.attribute("fill");
        std::string filters;
        for (const std::string& name : split(element.attribute("class").value(), ' ')) {
            const auto definition = find(name, scope, [](Element candidate) {
                return isPaint(candidate) || isOneOf(candidate.name(), {"filter"});
            });
            // An ordinary class without such a definition is no fault; a style may be meant for
            // it.
            if (!definition)
                continue;
            if (!isPaint(definition->element))
                filters += fmt::format("url(#{}) ", instantiate(*definition));
            else if (!hasOwnFill)
                setAttribute(element, "fill", fmt::format("url(#{})", instantiate(*definition)));
        }
        // Filters of the classes come in class order, before the element's own filter.
        if (!filters.empty())
            setAttribute(element, "filter", trimmed(filters + element.attribute("filter").value()));
    }

    std::string linkUrls(std::string text, const Scope& scope) {
        constexpr std::string_view opening = "url(#";
        // Each search starts at the id just written, so a new id is not looked up again:
        // "url(#glow)" becomes, say, "url(#d0)".
        for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            at += opening.size();
            const std::string id = text.substr(at, text.find(')', at) - at);
            text.replace(at, id.size(), instantiate(require(id, scope)));
        }
        return text;
    }

    /// Copies a definition into the output, once for each different result, and gives the id of the copy.
    std::string instantiate(const Definition& definition) {
        // If the condition of a definition fails, an empty group takes its place, so that the
        // reference still leads somewhere. Otherwise only the first scope is used.
        Element copy = definition.scopes.empty() ? defs.append_child("g")
                                                 : draw(definition.element, defs, definition.scopes.front());
        // Compared before it has an id, so equal results have equal text. Copies made while
        // drawing this one are already counted, and have the lower numbers.
        const auto [known, isNew] = instances.emplace(serialise(copy), fmt::format("d{}", instances.size()));
        if (isNew)
            setAttribute(copy, "id", known->second);
        else
            defs.remove_child(copy);
        return known->second;
    }

    // For references that must resolve. Classes call find directly, because they may have no
    // definition.
    Definition require(const std::string& id, const Scope& scope) const {
        if (auto definition = find(id, scope, [](Element) { return true; }))
            return *std::move(definition);
        throw Error("nothing has the id '{}'", id);
    }

    std::optional<Definition> find(const std::string& id, const Scope& scope, bool (*suits)(Element)) const {
        // Fixed ids in all libraries come before computed ones. `suits` lets the search pass over
        // an element that has the right id but is of the wrong kind.
        for (const Definitions* library : libraries)
            if (const auto found = library->byId.find(id); found != library->byId.end() && suits(found->second))
                return Definition{found->second, withSurroundings(found->second, scope).enter(found->second)};
        for (const Definitions* library : libraries)
            for (const Element candidate : library->computed)
                if (suits(candidate))
                    if (const auto inner = scopeGivingId(candidate, id, scope))
                        return Definition{candidate, {*inner}};
        return std::nullopt;
    }

    /// Variables set around a definition serve it where the caller has none of that name.
    static Scope withSurroundings(Element definition, Scope scope) {
        // Goes from the outermost inwards, so that an assignment can use those made around it.
        for (const Element ancestor : lineage(definition.parent()))
            for (const std::string& assignment : split(ancestor.attribute("data-with").value(), ';'))
                if (!scope.variables.contains(splitPair(assignment, "=").first))
                    try {
                        scope = scope.with(assignment);
                    } catch (const Error&) {
                        // It needs a variable that only exists in place; the definition may well not use it.
                    }
        return scope;
    }

    /// The scope in which an id such as "ring{{k}}" comes out as the wanted one.
    static std::optional<Scope> scopeGivingId(Element candidate, const std::string& id, const Scope& caller) {
        // The part before the first "{{" rules out most candidates cheaply: for "ring{{k}}" the id
        // must start with "ring".
        const std::string pattern = candidate.attribute("id").value();
        if (!id.starts_with(pattern.substr(0, pattern.find("{{"))))
            return std::nullopt;
        std::vector<Scope> scopes = {caller};
        try {
            // Each level replaces the list by all scopes it opens within the earlier ones: a
            // repeat of 3 inside a repeat of 2 leaves 6. The first that fills the pattern to the
            // wanted id is taken.
            for (const Element element : lineage(candidate))
                for (const Scope& outer : std::exchange(scopes, {}))
                    for (Scope& inner : outer.enter(element))
                        scopes.push_back(std::move(inner));
            for (const Scope& scope : scopes)
                if (scope.fill(pattern) == id)
                    return scope;
        } catch (const Error&) {
            // The candidate belongs to a picture with other variables.
        }
        return std::nullopt;
    }

    Element picture;
    Definitions own;
    std::array<const Definitions*, 3> libraries;
    pugi::xml_document output;
    // Lies inside `output`, and is valid once run() has made the root.
    Element defs;
    /// The id of each copied definition, by its text.
    std::map<std::string, std::string> instances;
    int depth = 0;
};

} // namespace

// Both libraries must outlast this call, but the document returned does not depend on them.
pugi::xml_document expand(Element picture, const Scope& scope, const Definitions& file, const Definitions& shared) {
    return Expander(picture, file, shared).run(scope);
}

} // namespace bake
