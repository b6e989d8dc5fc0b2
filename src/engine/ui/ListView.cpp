#include "engine/ui/ListView.h"

namespace engine {
namespace {

/// A finger that has moved further than this, in units, drags instead of tapping.
constexpr float DragThreshold = 14;
/// Of the speed, in each tick of gliding.
constexpr float SpeedKept = 0.94f;
constexpr float SlowestGlide = 12;
/// How much one tick of dragging counts in the speed with which the list is let go.
constexpr float NewestSpeedWeight = 0.4f;

} // namespace

ListView::ListView(Size size, float spacing) : column_(add<Node>()), spacing_(spacing) {
    column_->setCascadeOpacity(true);
    setClipping(true);
    setTouchable(true);
    setContentSize(size);
}

void ListView::addItem(Node* row) {
    const float top = getItems().empty() ? 0 : length_ + spacing_;
    const Rect box = row->getBoundingBox();
    column_->addChild(row, {.at = row->getPosition() + Vec2{0, -top - box.height / 2} - box.center()});
    length_ = top + box.height;
}

float ListView::getScrollLimit() const {
    return std::max(length_ - getContentSize().height, 0.0f);
}

void ListView::setScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, getScrollLimit());
    column_->setPosition(getContentSize().at(0.5f, 1) + Vec2{0, scroll_});
}

void ListView::setContentSize(Size size) {
    Panel::setContentSize(size);
    setScroll(scroll_);
}

bool ListView::follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        dragging_ = false;
        speed_ = dragged_ = 0;
        return false;
    }
    if (phase != TouchPhase::Moved)
        return std::exchange(dragging_, false);

    dragging_ = dragging_ || std::abs(touch.location.y - touch.start.y) > DragThreshold;
    const float step = toLocal(touch.location).y - toLocal(touch.previous).y;
    if (dragging_ && std::isfinite(step)) {
        dragged_ += step;
        setScroll(scroll_ + step);
    }
    return dragging_;
}

void ListView::update(float seconds) {
    if (dragging_) {
        speed_ = mix(speed_, std::exchange(dragged_, 0) / seconds, NewestSpeedWeight);
    } else if (std::abs(speed_) > SlowestGlide) {
        setScroll(scroll_ + speed_ * seconds);
        speed_ *= SpeedKept;
    }
}

} // namespace engine
