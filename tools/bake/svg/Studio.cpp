/*
 * Turns SVG sources into named pictures, and pictures into images. A file is split into its
 * drawings, each drawing is multiplied into variants, and each variant is expanded to plain SVG
 * and measured. Studio::read gathers these and insists on unique names; Studio::render draws them
 * in parallel through the cache. The pictures hold their own strings, so the parsed documents can
 * go once they are read.
 */
#include "svg/Studio.h"

#include "core/Error.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "image/Encoding.h"
#include "svg/Expander.h"
#include "svg/Geometry.h"
#include "svg/Renderer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake {
namespace {

/// Raise this when the same SVG is to give other pixels.
constexpr int RendererRevision = 2;

/// One picture of a series.
struct Variant {
    // May hold %d, %s or {{ }} until variantsOf has filled them in.
    std::string name;
    Scope scope;
};
using Variants = std::vector<Variant>;

/// A picture's attribute, or else that of its set.
pugi::xml_attribute setting(Element picture, const char* name) {
    // For a drawing that is the root of its file the parent is the document, which has no
    // attributes, so the result may be null.
    return picture.attribute(name) ? picture.attribute(name) : picture.parent().attribute(name);
}

Variants forEachFrame(const Variant& base, const char* range) {
    Variants frames;
    const std::vector<int> numbers = base.scope.range(range);
    for (const int number : numbers) {
        Variant frame = base;
        // For number 7, "walk%d" becomes "walk7", "walk%02d" becomes "walk07" and "walk%03d"
        // becomes "walk007".
        frame.name = replaced(frame.name, "%d", std::to_string(number));
        frame.name = replaced(frame.name, "%02d", fmt::format("{:02}", number));
        frame.name = replaced(frame.name, "%03d", fmt::format("{:03}", number));
        frame.scope.variables["i"] = double(number);
        frame.scope.variables["n"] = double(numbers.size());
        // The share of the series that lies before this frame: four frames get 0, 0.25, 0.5 and
        // 0.75. It never reaches 1, so a looping animation does not show its first frame twice.
        frame.scope.variables["t"] = double(frames.size()) / double(numbers.size());
        frames.push_back(std::move(frame));
    }
    return frames;
}

// The unnamed parameter gives all three functions one signature, which the table in variantsOf
// needs. It also means that the value of data-languages has no effect, only its presence.
Variants forEachLanguage(const Variant& base, const char*) {
    Variants translations;
    for (const char* language : Languages) {
        Variant& translation = translations.emplace_back(Variant{replaced(base.name, "%s", language), base.scope});
        translation.scope.language = language;
        translation.scope.variables["lang"] = language;
    }
    return translations;
}

Variants forEachGlyph(const Variant& base, const char* glyphs) {
    Variants letters;
    // The glyph replaces the name altogether, which is why drawingsOf lets a drawing with
    // data-glyphs go without an id.
    for (const std::string& glyph : characters(glyphs))
        letters.emplace_back(Variant{glyph, base.scope}).scope.variables["glyph"] = glyph;
    return letters;
}

Variants variantsOf(Element picture, const Variant& base) {
    Variants variants = {base};
    // Each series multiplies the result of the one before: four frames in two languages make eight
    // variants. An empty series leaves none.
    for (const auto& [attribute, multiply] : {std::pair{"data-frames", &forEachFrame},
                                              {"data-languages", &forEachLanguage},
                                              {"data-glyphs", &forEachGlyph}})
        if (const auto series = setting(picture, attribute))
            for (const Variant& variant : std::exchange(variants, {}))
                std::ranges::move(multiply(variant, series.value()), std::back_inserter(variants));

    const Element set = picture.parent();
    // The set's assignments come first, so the picture's own loops and conditions can use them.
    // The name is filled last, in the final scope, and can therefore tell repeated pictures apart.
    for (const Variant& variant : std::exchange(variants, {}))
        for (const Scope& scope : variant.scope.with(set.attribute("data-with").value()).enter(picture))
            variants.push_back({scope.fill(variant.name), scope});
    return variants;
}

/// Gives the root both a size in whole pixels and a `viewBox`, whichever of them it was written with.
void completeSize(Element root) {
    std::vector<double> view = numbersIn(root.attribute("viewBox").value());
    double width = root.attribute("width").as_double(), height = root.attribute("height").as_double();
    if (view.empty()) {
        view = {0, 0, width, height};
        setAttribute(root, "viewBox", fmt::format("0 0 {} {}", width, height));
    }
    if (view.size() != 4 || view[2] <= 0 || view[3] <= 0)
        throw Error("a picture needs a viewBox, or a width and a height");
    // A missing side follows from the shape of the view: a viewBox of 200 by 100 with a width of
    // 50 gives a height of 25. With neither side given, the view's own size is used.
    if (width <= 0)
        width = height > 0 ? height * view[2] / view[3] : view[2];
    if (height <= 0)
        height = width * view[3] / view[2];
    // Rounded, but at least one pixel, as later steps divide by these sizes.
    setAttribute(root, "width", std::to_string(std::max(1L, std::lround(width))));
    setAttribute(root, "height", std::to_string(std::max(1L, std::lround(height))));
}

Picture describe(Element source, const Variant& variant, Element root) {
    // Comes first, because the view and the pixel sizes below are read from the attributes that it
    // writes.
    completeSize(root);
    // Read from the unexpanded source, whose parent is still the set that may hold the setting.
    // The value may be an expression in the variant's variables.
    const auto whole = [&](const char* name, int standard) {
        const auto given = setting(source, name);
        return given ? int(std::lround(variant.scope.number(given.value()))) : standard;
    };
    const Box view = visibleBox(root);
    Picture picture;
    picture.name = variant.name;
    picture.svg = serialise(root);
    picture.width = root.attribute("width").as_int();
    picture.height = root.attribute("height").as_int();
    // A view that starts at x = -50 and is 100 wide, on 200 pixels, puts the origin 100 pixels
    // from the left.
    picture.originX = -view.x * picture.width / view.width;
    picture.originY = -view.y * picture.height / view.height;
    picture.page = whole("data-page", 1);
    picture.advance = whole("data-advance", picture.width);
    return picture;
}

/// The `<svg>` of each picture in a file, with its name.
std::vector<std::pair<Element, fs::path>> drawingsOf(Element root, const fs::path& relativeFile) {
    // A root with neither a viewBox nor a width, but with an <svg> child, is a set. Any other root
    // is a single picture, named after its file: ui/star.svg gives ui/star.
    if (root.attribute("viewBox") || root.attribute("width") || !root.child("svg"))
        return {{root, relativeFile.parent_path() / relativeFile.stem()}};
    std::vector<std::pair<Element, fs::path>> drawings;
    for (const Element child : root.children("svg")) {
        if (!child.attribute("id") && !setting(child, "data-glyphs"))
            throw Error("a picture of a set needs an id");
        // The set's own file name is not part of the name. An id may lead to another folder:
        // "../c" in a/b.svg gives "c".
        drawings.emplace_back(child, (relativeFile.parent_path() / child.attribute("id").value()).lexically_normal());
    }
    return drawings;
}

Pictures readPictures(const fs::path& file, const fs::path& base, const SharedArt& art, const Texts& texts) {
    // Has to outlive the loop below, as the drawings and the definitions point into it.
    const pugi::xml_document document = readSvg(file);
    Definitions definitions;
    definitions.addAllBelow(document.child("svg"));
    Pictures pictures;
    for (const auto& [drawing, name] : drawingsOf(document.child("svg"), file.lexically_relative(base)))
        within(fmt::format("{}: {}", file.string(), name.filename().string()), [&] {
            for (const Variant& variant : variantsOf(drawing, {name, {&texts}})) {
                const pugi::xml_document plain = expand(drawing, variant.scope, definitions, art.definitions());
                pictures.push_back(describe(drawing, variant, plain.child("svg")));
                pictures.back().place = fmt::format("{}: {}", file.string(), variant.name);
            }
        });
    return pictures;
}

} // namespace

// Keeps a reference to the cache, which must therefore outlive the studio. The art and the texts
// are loaded once, here.
Studio::Studio(const fs::path& content, const Cache& cache)
    : cache(cache), art(content / "art"), texts(content / "texts"), sharedFiles(filesIn(content / "art", ".svg")) {
    std::ranges::move(filesIn(content / "texts", ".txt"), std::back_inserter(sharedFiles));
}

Pictures Studio::read(const fs::path& source, const fs::path& base) const {
    Pictures pictures;
    std::set<std::string> names;
    for (const fs::path& file : filesIn(source, ".svg"))
        for (Picture& picture : within(file.string(), [&] { return readPictures(file, base, art, texts); })) {
            // Names are compared across all files read, so two sets in one folder clash if they
            // share an id.
            if (!names.insert(picture.name).second)
                throw Error("{}: another picture has this name", picture.place);
            pictures.push_back(std::move(picture));
        }
    return pictures;
}

std::vector<Image> Studio::render(const Pictures& pictures, double zoom) const {
    // Sized beforehand, so that each task writes only its own slot and the images keep the order
    // of the pictures.
    std::vector<Image> images(pictures.size());
    inParallel(pictures.size(), [&](size_t index) {
        const Picture& picture = pictures[index];
        // Rounded up: 15 pixels at a zoom of 1.5 give 23.
        const int width = int(std::ceil(picture.width * zoom)), height = int(std::ceil(picture.height * zoom));
        const auto draw = [&] { return compressPixels(renderSvg(picture.svg, width, height)); };
        // The key holds everything that decides the pixels, but no name, so equal drawings of one
        // size share an entry.
        const std::string recipe = fmt::format("pixels {} {} {} {}", RendererRevision, width, height, picture.svg);
        images[index] = expandPixels(within(picture.place, [&] { return cache.bytes(recipe, draw); }), width, height);
    });
    return images;
}

std::string Studio::recipe(const Pictures& pictures) {
    std::string all = std::to_string(RendererRevision);
    // The sizes and origins need no mention, since describe derives them from the same root that
    // it stores as SVG. The page and the advance can come from elsewhere and are listed.
    for (const Picture& picture : pictures)
        all += fmt::format("\n{} {} {} {}", picture.name, picture.page, picture.advance, digest(picture.svg));
    return all;
}

Paths Studio::inputsOf(const fs::path& source) const {
    Paths inputs = filesIn(source, ".svg");
    // Taken from the listing made at construction, so shared files added later are not included.
    inputs.insert(inputs.end(), sharedFiles.begin(), sharedFiles.end());
    return inputs;
}

} // namespace bake
