// The three kinds of asset that can be previewed. Each fills the scene from its top left and returns the size used.
#pragma once

#include "Options.h"
#include "engine/scene/Node.h"

namespace preview {

engine::Size showSkeleton(engine::Node& scene, const Options& options);
engine::Size showParticles(engine::Node& scene, const Options& options);
engine::Size showLayout(engine::Node& scene, const Options& options);

} // namespace preview
