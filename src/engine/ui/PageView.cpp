/*
 * Pages sit side by side in one row node, and turning moves that whole row left by view widths
 * while clipping hides the rest. Both ways of turning go through the same selection, which checks
 * the index and stops a running slide. The dots follow the current index, so they change as soon
 * as a slide starts.
 */
#include "engine/ui/PageView.h"

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

constexpr float TurnSeconds = 0.4f;
constexpr float DotGap = 14;
constexpr float OtherDotsOpacity = 0.35f;

} // namespace

PageView::PageView(Size size) : Panel(size), row_(add<Node>()) {
    row_->setCascadeOpacity(true);
    setClipping(true);
}

void PageView::addPage(Node* page) {
    // The count is read before the page joins the row: in a view 600 wide the third page lands at
    // x = 1200.
    row_->addChild(page, {.at = getContentSize().at(static_cast<float>(getPageCount()), 0), .anchor = {0, 0}});
}

Node* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? row_->getChildren()[index].get() : nullptr;
}

bool PageView::select(int index) {
    if (!getPage(index))
        return false;
    current_ = index;
    // A slide still under way would go on moving the row away from its new place.
    row_->stopAllActions();
    return true;
}

Vec2 PageView::restingPlace() const {
    return getContentSize().at(static_cast<float>(-current_), 0);
}

void PageView::setCurrentPage(int index) {
    if (select(index))
        row_->setPosition(restingPlace());
}

void PageView::scrollToPage(int index) {
    if (!select(index))
        return;
    row_->run(easeExponentialOut(moveTo(TurnSeconds, restingPlace())), [this] {
        if (const auto handler = turned_)
            handler();
    });
}

void PageView::showIndicator(std::string_view picture, Vec2 center, Color color) {
    indicator_ = {findPicture(picture), center, color};
}

void PageView::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    Panel::drawTree(canvas, world, opacity);
    const SpriteFrame* dot = indicator_.dot;
    for (int page = 0; dot && page < getPageCount(); ++page) {
        // Centres the dots around the point: three pages give the factors -1, 0 and 1.
        const Vec2 offset{(page - (getPageCount() - 1) / 2.0f) * (dot->size.width + DotGap), 0};
        const Brush brush =
            page == current_ ? Brush{indicator_.color, opacity} : Brush{White, opacity * OtherDotsOpacity};
        canvas.draw(*dot, world * Transform::from(indicator_.center + offset - dot->size.center()), brush);
    }
}

} // namespace engine
