// Lays nodes out in a grid of captioned cells that all frame the same part of their space.
#pragma once

#include "Options.h"
#include "engine/scene/Node.h"

namespace preview {

struct Exhibit {
    engine::Ptr<engine::Node> node;
    std::string caption;
};

/// The upright box around all that the node draws, in its parent's space. Nothing when it draws nothing.
std::optional<engine::Rect> drawnBounds(engine::Node& node);

/// Fills the scene from its top left corner, keeping each `series` exhibits in one row. Returns the size used.
engine::Size showContactSheet(engine::Node& scene, const std::vector<Exhibit>& exhibits, int series,
                              const Options& options);

} // namespace preview
