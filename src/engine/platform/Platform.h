// What a host hands to the engine: the devices, the folders, the time and a seed.
#pragma once

#include "engine/core/Log.h"
#include "engine/platform/DrawList.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Premultiplied RGBA, the top row first. A host that never draws may leave the pixels out.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool opaque = false; ///< no pixel lets anything through
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The only call that may come from a worker thread. Nothing when the file is missing or damaged.
    virtual std::optional<Image> decode(const std::string& path) = 0;
    /// Textures are filtered linearly, clamped at their edges, and last as long as the device.
    virtual TextureId createTexture(const Image& image) = 0;
    virtual void updateTexture(TextureId texture, int left, int top, const Image& patch) = 0;
    /// Sources use a_position, a_texCoord, a_color, u_projection and u_texture. Throws std::runtime_error when they
    /// do not compile.
    virtual ProgramId createProgram(const std::string& vertexSource, const std::string& fragmentSource) = 0;
};

/// The functions that take a path return false when the file cannot be played.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// Paused music is not playing.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool preloadEffect(const std::string& path) = 0;
    virtual bool playEffect(const std::string& path, bool loop) = 0;
    virtual void stopAllEffects() = 0;
};

/// The steps by which a file is replaced.
enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

struct Platform {
    GraphicsDevice* graphics = nullptr;
    AudioDevice* audio = nullptr;
    Size screenSize;         ///< only its shape matters
    float pixelsPerUnit = 1; ///< how finely glyphs are rendered
    std::string assetFolder;
    std::string saveFolder; ///< created when the first file is written
    std::uint32_t seed = 0;
    bool awaitTextures = false; ///< textures asked for in one tick arrive in the next, so that runs repeat exactly
    std::function<std::int64_t()> wallClock;
    std::function<void(LogLevel, const std::string&)> log;
    std::map<std::string, std::function<int()>, std::less<>> methods; ///< "getLanguage", "finishLoading"
    std::function<bool(WriteStep)> failsAt; ///< optional: makes a step of writing fail, as a bad disk would
};

/// The running engine's platform.
const Platform& platform();

/// Calls one of the host's named methods; nothing when the host lacks it.
std::optional<int> callHost(std::string_view method);

} // namespace engine
