/*
 * Passes the kept percentage on as the share of the picture to draw, so 25 percent becomes 0.25.
 */
#include "engine/ui/LoadingBar.h"

namespace engine {

LoadingBar::LoadingBar(std::string_view picture, float percent) : ImageView(picture) {
    setPercent(percent);
}

void LoadingBar::setPercent(float percent) {
    // A NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Canvas& canvas, const Transform& world, float opacity) {
    drawStretched(canvas, getFrame(), world, opacity, percent_ / 100);
}

} // namespace engine
