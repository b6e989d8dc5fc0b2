// Reading and writing picture files.
#pragma once

#include "engine/platform/Platform.h"

namespace host {

/// Decodes a PNG or JPEG file and premultiplies it. Nothing when it is missing or damaged. Safe on any thread.
std::optional<engine::Image> loadImage(const std::string& path);

/// Throws std::runtime_error when the file cannot be written.
void savePng(const engine::Image& image, const std::string& path);

} // namespace host
