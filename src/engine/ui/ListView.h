// A clipped column of rows that scrolls under the finger and glides on after it.
#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// A drag that begins on a widget in a row scrolls the list and cancels that widget's touch.
class ListView : public Panel {
public:
    explicit ListView(Size size = {}, float spacing = 0);

    /// Puts the row below the others, centred. The list places it by its content size, so set that first.
    void addItem(Node* row);
    const std::vector<Ptr<Node>>& getItems() const { return column_->getChildren(); }

    /// How far the rows have moved up: 0 shows the first row at the top.
    float getScroll() const { return scroll_; }
    float getScrollLimit() const;
    /// Kept within 0 to the limit.
    void setScroll(float scroll);

    void setContentSize(Size size) override;
    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    bool follow(TouchPhase phase, const Touch& touch) override;

private:
    Ptr<Node> column_; ///< its origin is the middle of the first row's top edge
    float spacing_;
    float length_ = 0;
    float scroll_ = 0;
    float speed_ = 0;   ///< units a second
    float dragged_ = 0; ///< since the last tick
    bool dragging_ = false;
};

} // namespace engine
