/*
 * Draws an SVG string at a given pixel size through librsvg and cairo. renderSvg parses the string
 * and rewrites that one tree in place, texts first and soft groups last, before rasterise
 * serialises and draws it. Measuring a text and softening a group both work on an isolated copy,
 * so the tree itself keeps its ancestors' attributes.
 */
#include "svg/Renderer.h"

#include "core/Error.h"
#include "core/Text.h"
#include "image/Encoding.h"
#include "svg/Filters.h"
#include "svg/Geometry.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <functional>
#include <memory>

namespace bake {
namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename Object>
using Owned = std::unique_ptr<Object, Unref>;

// Takes ownership of the error. The message is formatted into the exception before unwinding frees
// it, and a null fault passes without effect.
void check(GError* fault) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(fault, g_error_free);
    if (fault)
        throw Error("{}", fault->message);
}

Owned<RsvgHandle> load(Element root) {
    const std::string svg = serialise(root);
    // The stream reads from the string without copying it, so the string has to live until the
    // synchronous load is done.
    GError* fault = nullptr;
    // Without the flag, embedded images may not add up to more than 10 MB.
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    Owned<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &fault));
    check(fault);
    return handle;
}

RsvgRectangle viewportOf(Element root) {
    return {0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
}

// The root needs a width and a height above zero, since both are divisors here. The two axes scale
// separately: a root of 100 by 50 drawn on 200 by 200 pixels is scaled by 2 and by 4.
Image rasterise(Element root, int width, int height) {
    stitchNoise(root, width / visibleBox(root).width);
    Image image(width, height);
    const Canvas canvas = image.canvas();
    const RsvgRectangle viewport = viewportOf(root);
    cairo_scale(canvas.get(), width / viewport.width, height / viewport.height);
    GError* fault = nullptr;
    rsvg_handle_render_document(load(root).get(), canvas.get(), &viewport, &fault);
    check(fault);
    return image;
}

/// Copies an element into an empty document with what it inherits, but without its ancestors' effects.
Element isolate(Element element, pugi::xml_document& document) {
    // Climbs to the document node first and appends on the way back, so the outermost ancestor is
    // copied first and the nesting is kept. Siblings are left out.
    const std::function<Element(Element)> copyAncestor = [&](Element ancestor) -> Element {
        if (ancestor.type() != pugi::node_element)
            return document;
        Element copy = copyAncestor(ancestor.parent()).append_child(ancestor.name());
        for (const pugi::xml_attribute attribute : ancestor.attributes())
            if (!isOneOf(attribute.name(), {"filter", "opacity", "mask", "clip-path"}))
                copy.append_copy(attribute);
        return copy;
    };
    const Element copy = copyAncestor(element.parent()).append_copy(element);
    // References to gradients, filters and the like still have to resolve in the copy. Without
    // <defs> nothing is added.
    document.child("svg").prepend_copy(element.root().child("svg").child("defs"));
    return copy;
}

double measureWidth(Element text) {
    pugi::xml_document document;
    Element copy = isolate(text, document);
    setAttribute(copy, "id", "measured");
    copy.remove_attribute("filter");
    // With the transforms and view boxes gone, the width comes out in the text's own units, which
    // are those of data-fit. Ancestors below the root become plain groups, which pass on inherited
    // attributes but set up no viewport.
    for (Element element = copy; element.parent(); element = element.parent()) {
        element.remove_attribute("transform");
        element.remove_attribute("viewBox");
        if (element != copy && element.parent() != document)
            element.set_name("g");
    }
    const RsvgRectangle viewport = viewportOf(document.child("svg"));
    RsvgRectangle ink{}, outline{};
    GError* fault = nullptr;
    rsvg_handle_get_geometry_for_layer(load(document).get(), "#measured", &viewport, &ink, &outline, &fault);
    check(fault);
    return outline.width;
}

/// Shrinks a text about its anchor.
void fit(Element text) {
    // With a data-fit of 100 and a measured width of 125 the scale is 0.8. An x of 50 then gets a
    // shift of 10, and 50 * 0.8 + 10 is 50 again, so the anchor stays put. Texts that already fit
    // are left alone.
    const double scale = text.attribute("data-fit").as_double() / measureWidth(text);
    if (scale < 1)
        setAttribute(text, "transform",
                     trimmed(fmt::format("{0} matrix({1} 0 0 {1} {2} {3})", text.attribute("transform").value(), scale,
                                         text.attribute("x").as_double() * (1 - scale),
                                         text.attribute("y").as_double() * (1 - scale))));
}

/// librsvg knows only the alphabetic baseline.
void centreVertically(Element text) {
    // The text itself counts first, then its ancestors. Setting dy also ends the loop, and a text
    // with a dy of its own never enters it.
    for (Element element = text; element && !text.attribute("dy"); element = element.parent())
        if (isOneOf(element.attribute("dominant-baseline").value(), {"middle", "central"}))
            setAttribute(text, "dy", ".33em");
}

/// Replaces a group by a coarse image of it that covers the picture.
void soften(Element group, int width, int height) {
    cairo_matrix_t undo{1, 0, 0, 1, 0, 0};
    const Element root = group.root().child("svg");
    // Collects the transforms from the group's parent outwards, the innermost applied first. The
    // group's own transform is not among them, because it is already drawn into the coarse image.
    for (Element ancestor = group.parent(); ancestor != root; ancestor = ancestor.parent()) {
        if (!isOneOf(ancestor.name(), {"g"}) || ancestor.attribute("data-soft"))
            return;
        const cairo_matrix_t step = transformOf(ancestor);
        cairo_matrix_multiply(&undo, &undo, &step);
    }
    if (cairo_matrix_invert(&undo) != CAIRO_STATUS_SUCCESS)
        return;

    // A factor below 1 counts as 1, so the coarse image never outgrows the picture. A factor of 4
    // turns 202 by 101 pixels into 51 by 26.
    const double factor = std::max(1.0, group.attribute("data-soft").as_double(2));
    pugi::xml_document alone;
    isolate(group, alone);
    const Image coarse = rasterise(alone.child("svg"), int(std::ceil(width / factor)), int(std::ceil(height / factor)));

    // Scaling up blends each pixel with its neighbours, so the image gets a border that lies outside the picture.
    const Box view = visibleBox(root);
    // The size of a coarse pixel in the root's units: a view 400 wide on 100 pixels gives 4, so
    // the bordered image starts 4 units left of the view.
    const double pixelWidth = view.width / coarse.width, pixelHeight = view.height / coarse.height;
    const Element image = group.parent().insert_child_before("image", group);
    setAttribute(image, "href", encodeDataUrl(coarse.bordered(coarse.tilesVertically())));
    setAttribute(image, "width", std::to_string(coarse.width + 2));
    setAttribute(image, "height", std::to_string(coarse.height + 2));
    // The right-hand matrix applies first and lays the image over the view. The left-hand one then
    // cancels the ancestors' transforms, which still act on the image in its new place.
    setAttribute(image, "transform",
                 fmt::format("matrix({} {} {} {} {} {}) matrix({} 0 0 {} {} {})", undo.xx, undo.yx, undo.xy, undo.yy,
                             undo.x0, undo.y0, pixelWidth, pixelHeight, view.x - pixelWidth, view.y - pixelHeight));
    // The blend mode has to act against what lies behind the group, which the isolated rendering
    // did not have.
    for (const std::string& declaration : split(group.attribute("style").value(), ';'))
        if (declaration.starts_with("mix-blend-mode"))
            setAttribute(image, "style", declaration);
    group.parent().remove_child(group);
}

void softenGroups(Element parent, int width, int height) {
    // Works on a copy of the child list, because soften inserts and removes siblings. A soft group
    // is not searched for further ones.
    for (const Element child : std::vector<Element>(parent.begin(), parent.end()))
        if (child.attribute("data-soft"))
            soften(child, width, height);
        else
            softenGroups(child, width, height);
}

/// Widens the picture by its `data-margin` on every side, and tells how many pixels that is.
int addMargin(Element root, int width) {
    const double margin = root.attribute("data-margin").as_double();
    if (margin <= 0)
        return 0;
    const Box view = visibleBox(root);
    const Box wider{view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin};
    setAttribute(root, "viewBox", fmt::format("{} {} {} {}", wider.x, wider.y, wider.width, wider.height));
    setAttribute(root, "width", fmt::format("{}", wider.width));
    setAttribute(root, "height", fmt::format("{}", wider.height));
    // A margin of 10 on a view 100 wide and 200 pixels across gives 20. The root is then 120 wide
    // and drawn on 240 pixels, so the scale stays 2.
    return int(std::lround(margin * width / view.width));
}

} // namespace

Image renderSvg(const std::string& svg, int width, int height) {
    pugi::xml_document document;
    document.load_string(svg.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    const Element root = document.child("svg");
    for (const Element element : descendants(root)) {
        if (!isOneOf(element.name(), {"text"}))
            continue;
        centreVertically(element);
        if (element.attribute("data-fit"))
            fit(element);
    }
    widenFilterRegions(root);
    // Has to come before the soft groups, whose coarse images are sized and placed by the widened
    // view.
    const int margin = addMargin(root, width);
    softenGroups(root, width + 2 * margin, height + 2 * margin);
    return rasterise(root, width + 2 * margin, height + 2 * margin).cropped({margin, margin, width, height});
}

} // namespace bake

/// Fontconfig never frees its list of fonts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
