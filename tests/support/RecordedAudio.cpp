/*
 * Notes requests for sound in fields that a test can read, and answers the play and preload calls
 * by whether the file is on disk.
 */
#include "support/RecordedAudio.h"

#include <filesystem>

namespace support {
namespace {

std::string assetName(const std::string& path) {
    // Cuts off the asset folder by its length, then the slashes after it: with "/a" as the folder,
    // "/a/sound/win.mp3" becomes "sound/win.mp3". The path must therefore begin with that folder.
    return path.substr(path.find_first_not_of('/', engine::platform().assetFolder.size()));
}

} // namespace

bool RecordedAudio::playMusic(const std::string& path, bool loop) {
    music = assetName(path);
    musicLoops = loop;
    musicState = exists(path) ? Playing : Stopped;
    return musicState == Playing;
}

bool RecordedAudio::preloadEffect(const std::string& path) {
    preloaded.push_back(assetName(path));
    return exists(path);
}

bool RecordedAudio::playEffect(const std::string& path, bool loop) {
    effects.push_back(assetName(path));
    if (loop)
        loopingEffects.push_back(effects.back());
    return exists(path);
}

void RecordedAudio::stopAllEffects() {
    loopingEffects.clear();
    ++effectStops;
}

bool RecordedAudio::exists(const std::string& path) {
    // Only hits are remembered, so a file that was missing is looked for again and found once it
    // exists.
    return found_.contains(path) || (std::filesystem::is_regular_file(path) && found_.insert(path).second);
}

} // namespace support
