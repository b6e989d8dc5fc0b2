// Textures, sheets and shader programs, each loaded once and kept for the whole launch.
#pragma once

#include "engine/platform/DrawList.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct Texture {
    TextureId id = 0;
    Size size;
    bool opaque = false;
};

/// A picture: a rectangle of a texture, and where that lies in the untrimmed picture.
struct SpriteFrame {
    const Texture* texture = nullptr;
    Rect uv;   ///< shares of the texture, from its top left corner
    Rect box;  ///< in units, from the lower left corner of the untrimmed picture
    Size size; ///< untrimmed

    /// The untrimmed picture in this rectangle of pixels, measured from the texture's top left corner.
    static SpriteFrame cut(const Texture& texture, const Rect& pixels);
};

using Frames = std::vector<const SpriteFrame*>;

/// Null, and logged once, when the file is missing or damaged.
const Texture* loadTexture(std::string_view file);
/// Decodes on a worker; `done` runs in a later tick, with null on a failure.
void loadTextureAsync(std::string_view file, std::function<void(const Texture*)> done);
/// Hands over the textures that have been decoded. Part of each tick.
void deliverTextures();
/// One white texel, for plain colours.
const SpriteFrame& whitePicture();

/// Makes a sheet's frames known. Adding it again costs nothing. A missing sheet is logged, a malformed one throws.
void addSheet(std::string_view file);
/// A frame of an added sheet, or else a picture file. Null, and logged once, when it is neither.
const SpriteFrame* findPicture(std::string_view name);
/// The pictures named by a pattern with one %d, from `first` to `last`.
Frames findPictures(std::string_view pattern, int first, int last);

/// The standard program, with a logged error, when the files are missing or do not compile.
ProgramId loadProgram(std::string_view vertexFile, std::string_view fragmentFile);

} // namespace engine
