// A plain box that holds other nodes, and may be filled and clip them.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Anchored at (0, 0).
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setFill(Color color) { fill_ = color; }
    void setClipping(bool clipping) { clipping_ = clipping; }

protected:
    bool clipsChildren() const override { return clipping_; }
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    Color fill_{0, 0, 0, 0};
    bool clipping_ = false;
};

} // namespace engine
