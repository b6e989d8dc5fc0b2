#include "host/audio/Mixer.h"

#include "host/system/MediaFiles.h"
#include "host/system/MutedStandardError.h"

namespace host {
namespace {

constexpr int BufferFrames = 1024;
constexpr int AnyChannel = -1;
/// Copies of an effect that start closer together than this would only add up to one very loud one.
constexpr Uint64 RepeatMilliseconds = 20;

/// Samples are floats, so that their sum reaches the limiter unclipped.
bool openDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void limit(void* limiter, Uint8* bytes, int length) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(bytes), length / sizeof(float)});
}

int repeats(bool loop) {
    return loop ? -1 : 0;
}

} // namespace

Mixer::Mixer() {
    if (!openDevice()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            throw std::runtime_error(fmt::format("cannot start the mixer: {}", SDL_GetError()));
    }
    Mix_AllocateChannels(EffectChannels);
    Mix_SetPostMix(limit, &limiter_);
}

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The decoder drops the encoder's padding at both ends of an MP3 file, so a stream loops to the sample.
bool Mixer::playMusic(const std::string& path, bool loop) {
    engine::logInfo("music: {}", path);
    music_.reset(isWholeSound(path) ? Mix_LoadMUS(path.c_str()) : nullptr);
    return music_ && Mix_PlayMusic(music_.get(), repeats(loop)) == 0;
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool Mixer::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk)
        return false;
    if (!loop) {
        const Uint64 now = SDL_GetTicks64();
        if (now < nextStart_[chunk])
            return true;
        nextStart_[chunk] = now + RepeatMilliseconds;
    }
    if (Mix_PlayChannel(AnyChannel, chunk, repeats(loop)) < 0)
        Mix_PlayChannel(Mix_GroupOldest(AllChannels), chunk, repeats(loop));
    return true;
}

Mix_Chunk* Mixer::effect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew && isWholeSound(path))
        entry->second.reset(Mix_LoadWAV(path.c_str()));
    return entry->second.get();
}

} // namespace host
