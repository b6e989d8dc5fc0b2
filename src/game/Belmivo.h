// The library's entry point.
#pragma once

#include "engine/Runtime.h"

namespace belmivo {

/// The game, ready to be handed to an engine::Runtime.
std::unique_ptr<engine::Application> createApplication();

} // namespace belmivo
