// The core of the engine. Labels, widgets, layouts, skeletons and particles have headers of their own.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
