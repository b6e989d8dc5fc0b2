// Turns a picture as it is written into plain SVG that stands alone.
#pragma once

#include "svg/Scope.h"
#include "svg/Source.h"

namespace bake {

/// Resolves variables, repeats, mirrors, classes and `<use>`, and copies in only the definitions that the picture
/// refers to, each evaluated with the variables at the place that refers to it. An id is looked for in the picture,
/// then in its file, then in the shared art. `data-soft` and `data-fit` are left for rendering.
pugi::xml_document expand(Element picture, const Scope& scope, const Definitions& file, const Definitions& shared);

} // namespace bake
