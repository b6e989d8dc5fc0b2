/*
 * Keeps a tree in which a parent owns its children and a child points back without owning.
 * addChild and removeFromParent link and unlink, enter and exit carry the running state down the
 * tree, and cleanUp ends actions and timers. visit walks the same tree to draw, combining
 * transforms and opacity on the way down. The running flag changes before any handler is called,
 * so a handler that calls back in does not start the same walk twice.
 */
#include "engine/scene/Node.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

// The scheduler may still hold this node's tasks, and the notification centre its observers;
// marking them ended keeps both from calling into a destroyed node. Children that someone else
// still owns must not keep a pointer to this parent.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    for (Node* child : children_)
        child->parent_ = nullptr;
}

Transform Node::getTransform() const {
    // The pivot is the anchor in content units. With content 100 by 50 and anchor (0.5, 0.5) it is
    // (50, 25). Placed by corner at (10, 10), the node turns about (60, 35), and the last shift by
    // (-50, -25) brings its unturned, unscaled corner back to (10, 10).
    const Vec2 pivot = contentSize_.at(anchor_.x, anchor_.y);
    Transform transform = Transform::from(byCorner_ ? position_ + pivot : position_, rotation_, scale_);
    if (skew_ != Vec2{})
        transform = transform * Transform{.b = std::tan(toRadians(skew_.y)), .c = std::tan(toRadians(skew_.x))};
    return transform * Transform{.tx = -pivot.x, .ty = -pivot.y};
}

Transform Node::getWorldTransform() const {
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

void Node::addChild(Node* child, const Placing& placing) {
    if (child->parent_)
        throw std::logic_error("a node was added while it had a parent");

    // Set before insertChild, because z decides the slot among the children.
    child->position_ = placing.at.value_or(child->position_);
    child->z_ = placing.z.value_or(child->z_);
    child->tag_ = placing.tag.value_or(child->tag_);
    child->anchor_ = placing.anchor.value_or(child->anchor_);
    child->rotation_ = placing.rotation.value_or(child->rotation_);
    child->visible_ = placing.visible.value_or(child->visible_);
    if (placing.scale)
        child->setScale(*placing.scale);

    // Linked before entering, so that the child's handlers already find their parent.
    child->parent_ = this;
    insertChild(child);
    if (running_)
        child->enter();
}

void Node::insertChild(Ptr<Node> child) {
    // The upper bound puts a node behind its equals: a new z of 0 among 0, 0, 1 lands at index 2.
    // Drawing relies on this order.
    const auto after =
        std::ranges::upper_bound(children_, child->z_, {}, [](const Ptr<Node>& node) { return node->z_; });
    children_.insert(after, std::move(child));
}

void Node::eraseChild(Node* child) {
    children_.erase(std::ranges::find(children_, child, &Ptr<Node>::get));
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // Leaves while still linked, so exit handlers can reach the parent. exit merely halts the
    // tasks; cleanUp is what ends them.
    exit();
    cleanUp();
    if (parent_) // An exit handler may have removed it already.
        std::exchange(parent_, nullptr)->eraseChild(this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childWithTag(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    // The copy keeps the loop valid, and each child alive, while removal shrinks children_.
    for (Node* child : std::vector(children_))
        child->removeFromParent();
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ptr<Node>& node) { return node->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::failChild(int tag) const {
    throw DataError(getSource(), fmt::format("the child with tag {} is missing or of the wrong type", tag));
}

void Node::setZOrder(int z) {
    // Without a parent the new z is still stored, and addChild sorts by it later.
    if (std::exchange(z_, z) == z || !parent_)
        return;
    // Erasing drops the parent's reference, so this one keeps the node alive until it is back in.
    const Ptr<Node> self = this;
    parent_->eraseChild(this);
    parent_->insertChild(self);
}

// Handlers may add and remove nodes anywhere, so entering and leaving walk a copy of the children and look again.
void Node::enter() {
    if (std::exchange(running_, true))
        return;
    for (Node* child : std::vector(children_)) {
        // An earlier sibling's handler may have taken this node out of the scene or moved the
        // child elsewhere.
        if (running_ && child->parent_ == this)
            child->enter();
    }
    if (running_)
        onEnter();
}

void Node::exit() {
    if (!std::exchange(running_, false))
        return;
    onExit();
    // After onExit, so that anything observed in that handler is dropped as well.
    stopObservingAll();
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exit();
    }
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_)
        child->cleanUp();
}

void Node::startObserving(std::string_view name, std::function<void(const Payload&)> handler) {
    stopObserving(name);
    addObserver(observers_.emplace_back(std::make_shared<Observer>(Observer{std::string(name), std::move(handler)})));
}

void Node::stopObserving(std::string_view name) {
    std::erase_if(observers_, [name](const auto& observer) {
        // The centre shares the observer and tests this flag, so clearing it silences the handler
        // at once, even in the middle of a post.
        observer->active &= observer->name != name;
        return !observer->active;
    });
}

void Node::stopObservingAll() {
    for (const auto& observer : observers_)
        observer->active = false;
    observers_.clear();
}

void Node::listen(TouchListener listener) {
    listeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::visit(Canvas& canvas, const Transform& parent, float inheritedOpacity) {
    if (!visible_)
        return;
    const Transform world = parent * getTransform();
    // An inherited 0.5 with an own opacity of 102 gives 0.5 * 102 / 255 = 0.2.
    const float opacity = inheritedOpacity * opacity_ / 255;
    if (globalZ_ == 0)
        drawTree(canvas, world, opacity);
    else
        canvas.lifted(globalZ_, [&] { drawTree(canvas, world, opacity); });
}

void Node::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    // Without cascading the children start again at 1, so the fade of higher ancestors stops here
    // too.
    const float childOpacity = cascadeOpacity_ ? opacity : 1;
    // One iterator serves both loops, which works because children_ is sorted: with z of -1, 0 and
    // 2 the order is -1, this node, 0, 2.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(canvas, world, childOpacity);
    draw(canvas, world, opacity);
    for (; child != children_.end(); ++child)
        (*child)->visit(canvas, world, childOpacity);
}

Layer::Layer() {
    // Read once at construction; a later change of the visible size does not reach an existing
    // layer.
    setContentSize(visibleSize());
    setAnchor({0.5f, 0.5f});
    positionByCorner();
}

} // namespace engine
