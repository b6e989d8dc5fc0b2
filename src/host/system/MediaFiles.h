// Tells a picture or a sound that has been cut short. Decoders would use what is left, and grumble without naming it.
#pragma once

#include <string>

namespace host {

/// Whether the file is there and ends as a PNG or a JPEG does.
bool isWholePicture(const std::string& path);

/// Whether the file is there and, if it is an MP3 that states its length, is that long.
bool isWholeSound(const std::string& path);

} // namespace host
