// A picture that fills from the left.
#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

class LoadingBar : public ImageView {
public:
    explicit LoadingBar(std::string_view picture = {}, float percent = 100);

    /// Kept within 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    float percent_ = 0;
};

} // namespace engine
