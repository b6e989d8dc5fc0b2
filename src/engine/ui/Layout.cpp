/*
 * Builds a tree of nodes from a JSON description. For each child, the type picks a maker that
 * checks the allowed members and reads its own, and then the members common to all nodes are
 * applied and the child's children are built the same way. The layout is itself the root, so its
 * file is read straight into it. Sheets are added before any node is made, and texts are
 * translated while the tree is built.
 */
#include "engine/ui/Layout.h"

#include "engine/files/AssetCache.h"
#include "engine/files/Json.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Accepted for a node of any type. A note is let through but not read, so it changes nothing.
constexpr std::string_view NodeMembers[] = {"type", "tag",     "pos",   "anchor",  "size",     "scale", "rotation",
                                            "z",    "visible", "color", "opacity", "children", "note"};
constexpr float MaxFontSize = 1000;

// Shared by all layouts. While it is empty, readText() shows the bare key.
struct LayoutTexts {
    Translator translator;
};

/// A number for both, or `[x, y]`.
Vec2 readPair(const Json& json) {
    return json.isNumber() ? Vec2{json.number(), json.number()} : json.point();
}

// A textKey wins over a text. "shop:buy" asks the translator for "buy" in "json/shop.xml", and
// gives "buy" when there is no translator.
std::string readText(const Json& json) {
    const auto reference = json.find("textKey");
    if (!reference)
        return std::string(json.textOr("text", ""));
    const std::vector<std::string> parts = split(reference->text(), ':');
    // A key with no colon or with two of them is refused.
    if (parts.size() != 2)
        reference->fail("expected \"dictionary:key\"");
    const Translator& translator = singleton<LayoutTexts>().translator;
    return translator ? translator(fmt::format("json/{}.xml", parts[0]), parts[1]) : parts[1];
}

void readTextMembers(Label& label, const Json& json) {
    label.setFont(json.textOr("font", DefaultFont));
    if (const auto size = json.find("fontSize"))
        label.setFontSize(size->number(1, MaxFontSize));
    if (const auto color = json.find("textColor"))
        label.setTextColor(color->color());
    if (const auto outline = json.find("outline")) {
        const auto parts = outline->items(2);
        label.setOutline(parts[0].color(), parts[1].number(0, MaxFontSize));
    }
    const auto across = json.find("align");
    const auto down = json.find("valign");
    // The position of the name becomes the enumerator, so both lists must keep the order of Align
    // and VerticalAlign.
    label.setAlignment(across ? Align(across->choice({"left", "center", "right"})) : Align::Center,
                       down ? VerticalAlign(down->choice({"top", "center", "bottom"})) : VerticalAlign::Center);
    // The text goes in last. The setters above lay the label out each time, which costs little
    // while it is empty.
    label.setText(readText(json));
}

// Hands the same node back, so that a maker can end with it. It fits any type that has setSlice().
template <class T>
Ptr<T> sliced(Ptr<T> image, const Json& json) {
    if (const auto slice = json.find("slice"))
        image->setSlice(readPair(*slice));
    return image;
}

Ptr<Node> makeNode(const Json& json) {
    json.allowOnly({}, NodeMembers);
    return create<Node>();
}

Ptr<Node> makeSprite(const Json& json) {
    json.allowOnly({"picture", "flipX", "flipY", "additive"}, NodeMembers);
    const auto sprite = create<Sprite>();
    if (const auto picture = json.find("picture"))
        sprite->setPicture(picture->text());
    sprite->setFlippedX(json.booleanOr("flipX", false));
    sprite->setFlippedY(json.booleanOr("flipY", false));
    sprite->setAdditive(json.booleanOr("additive", false));
    return sprite;
}

Ptr<Node> makeImage(const Json& json) {
    json.allowOnly({"picture", "slice"}, NodeMembers);
    return sliced(create<ImageView>(json.textOr("picture", "")), json);
}

Ptr<Node> makePanel(const Json& json) {
    json.allowOnly({"fill", "clip", "swallow"}, NodeMembers);
    const auto panel = create<Panel>();
    if (const auto fill = json.find("fill"))
        panel->setFill(fill->color());
    panel->setClipping(json.booleanOr("clip", false));
    // The layout's "swallow" is the panel's touchability, which is off unless asked for.
    panel->setTouchable(json.booleanOr("swallow", false));
    return panel;
}

Ptr<Node> makeButton(const Json& json) {
    json.allowOnly({"picture", "pressed", "disabled", "slice", "text", "textKey", "font", "fontSize", "textColor",
                    "outline", "align", "valign"},
                   NodeMembers);
    const auto button =
        create<Button>(json.textOr("picture", ""), json.textOr("pressed", ""), json.textOr("disabled", ""));
    const auto has = [&](std::string_view member) { return json.find(member).has_value(); };
    // Asking for the title label creates it, so a button without these members gets no child. An
    // align or valign alone does not make one.
    if (std::ranges::any_of(Json::Names{"text", "textKey", "font", "fontSize", "textColor", "outline"}, has))
        readTextMembers(*button->getTitleLabel(), json);
    return sliced(button, json);
}

Ptr<Node> makeText(const Json& json) {
    json.allowOnly({"text", "textKey", "font", "fontSize", "textColor", "outline", "align", "valign"}, NodeMembers);
    const auto label = create<Label>();
    readTextMembers(*label, json);
    return label;
}

Ptr<Node> makeBitmapText(const Json& json) {
    json.allowOnly({"font", "text"}, NodeMembers);
    // There is no default font here, unlike for a text node.
    return create<BitmapLabel>(json.textOr("text", ""), json["font"].text());
}

Ptr<Node> makeLoadingBar(const Json& json) {
    json.allowOnly({"picture", "percent", "slice"}, NodeMembers);
    return sliced(create<LoadingBar>(json["picture"].text(), json.numberOr("percent", 100)), json);
}

Ptr<Node> makeList(const Json& json) {
    json.allowOnly({"spacing"}, NodeMembers);
    // The constructor needs the size, so it is read here, and readNodeMembers() sets the same size
    // again later. Pages do likewise.
    return create<ListView>(json["size"].size(), json.numberOr("spacing", 0));
}

Ptr<Node> makePages(const Json& json) {
    json.allowOnly({}, NodeMembers);
    return create<PageView>(json["size"].size());
}

Ptr<Node> makeSkeleton(const Json& json) {
    json.allowOnly({"skeleton", "atlas", "animation"}, NodeMembers);
    const auto skeleton = create<Skeleton>(json["skeleton"].text(), json["atlas"].text());
    if (const auto animation = json.find("animation"))
        skeleton->loop(animation->text());
    return skeleton;
}

Ptr<Node> makeOfType(const Json& json) {
    // The position of the type's name below selects the maker: "panel" is at index 3, and so is
    // makePanel. A new type has to be put at the same place in both lists.
    constexpr std::array Makers{makeNode,       makeSprite,     makeImage, makePanel, makeButton,  makeText,
                                makeBitmapText, makeLoadingBar, makeList,  makePages, makeSkeleton};
    const auto type = json.find("type");
    if (!type)
        return makeNode(json);
    return Makers[type->choice({"node", "sprite", "image", "panel", "button", "text", "bitmapText", "loadingBar",
                                "list", "pages", "skeleton"})](json);
}

// Runs after the maker, so these values override what the new node set up for itself. A member
// that is left out mostly keeps the maker's value, such as the size of an image's picture or a
// label's centred anchor.
void readNodeMembers(Node& node, const Json& json) {
    if (const auto tag = json.find("tag"))
        node.setTag(tag->integer());
    if (const auto position = json.find("pos"))
        node.setPosition(position->point());
    if (const auto anchor = json.find("anchor"))
        node.setAnchor(anchor->point());
    if (const auto size = json.find("size"))
        node.setContentSize(size->size());
    if (const auto scale = json.find("scale"))
        node.setScale(readPair(*scale).x, readPair(*scale).y);
    if (const auto z = json.find("z"))
        node.setZOrder(z->integer());
    if (const auto color = json.find("color"))
        node.setColor(color->color());
    // These three are set even when absent, so their defaults here replace whatever the maker
    // left.
    node.setRotation(json.numberOr("rotation", 0));
    node.setVisible(json.booleanOr("visible", true));
    node.setOpacity(json.numberOr("opacity", 255));

    // Each child is finished, with its own children, before it is attached. The recursion goes as
    // deep as the file is nested.
    for (const Json& description : json.itemsOf("children")) {
        const Ptr<Node> child = makeOfType(description);
        readNodeMembers(*child, description);
        node.addChild(child);
    }
}

} // namespace

Layout::Layout(std::string_view file) : file_(file) {
    const Json root = cachedAsset<JsonFile>(file).root();
    root.allowOnly({"sheets"}, NodeMembers);
    // The root already exists as this object, so "node" is the only type it may name.
    if (const auto type = root.find("type"))
        type->choice({"node"});
    // Pictures are looked up by name among the frames of added sheets, so the sheets must come
    // before the nodes that use them.
    for (const Json& sheet : root.itemsOf("sheets"))
        addSheet(sheet.text());
    readNodeMembers(*this, root);
}

// Call it before creating layouts. Texts are fetched once while a layout is built, so those
// already built keep what they show.
void setTranslator(Translator translator) {
    singleton<LayoutTexts>().translator = std::move(translator);
}

} // namespace engine
