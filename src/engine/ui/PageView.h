// A clipped row of pages, of which one shows at a time. It turns on request, not under the finger.
#pragma once

#include "engine/ui/Panel.h"

namespace engine {

class PageView : public Panel {
public:
    explicit PageView(Size size = {});

    /// Puts the page to the right of the others; each is as wide as the view.
    void addPage(Node* page);
    /// Null when there is no such page.
    Node* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(row_->getChildren().size()); }
    /// The page that shows, or that it is turning to.
    int getCurrentPage() const { return current_; }

    /// Shows the page at once, and reports nothing. A page that does not exist is ignored.
    void setCurrentPage(int index);
    /// Slides to the page, and reports on arriving. A page that does not exist is ignored.
    void scrollToPage(int index);
    void onTurned(std::function<void()> handler) { turned_ = std::move(handler); }

    /// A dot for each page, centred on a point of the view. The current page's dot has the colour, the others are dim.
    void showIndicator(std::string_view picture, Vec2 center, Color color);

protected:
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;

private:
    struct Indicator {
        const SpriteFrame* dot = nullptr;
        Vec2 center;
        Color color;
    };

    bool select(int index);
    Vec2 restingPlace() const;

    Ptr<Node> row_;
    int current_ = 0;
    std::function<void()> turned_;
    Indicator indicator_;
};

} // namespace engine
