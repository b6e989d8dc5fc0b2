/*
 * Loads textures, cuts them into named frames and builds shader programs, keeping each result,
 * failures included, in one store. Pictures can be loaded at once or queued: queued files are
 * decoded ahead, a few at a time, and deliverTextures uploads them in the order of their requests
 * and calls back. Sheets fill the same table of frames that findPicture searches before it tries
 * the name as a file, so a sheet has to be added before its frames are asked for.
 */
#include "engine/graphics/Pictures.h"

#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/Platform.h"

#include <deque>
#include <future>
#include <set>
#include <sstream>

namespace engine {

namespace {

/// Also bounds the memory of pictures that are decoded and not yet uploaded.
constexpr std::size_t MaxDecoding = 6;
/// A tick uploads no further texture once it has sent this many pixels, so that what is on screen keeps moving.
constexpr float UploadPixelsPerTick = 1 << 20;

struct TextureRequest {
    std::string file;
    std::function<void(const Texture*)> done;
    std::future<std::optional<Image>> image;
};

// Frames and callers hold pointers into these maps, so entries must not be removed or moved once
// handed out.
struct PictureStore {
    NameMap<std::optional<Texture>> textures; ///< empty for a file that failed
    NameMap<SpriteFrame> frames;
    NameMap<ProgramId> programs;
    std::set<std::string, std::less<>> sheets;
    std::deque<TextureRequest> requests;
};

// The frame points at the texture beside it, so the texture must be declared first and the pair
// must stay where it is.
struct WhitePicture {
    Texture texture{platform().graphics->createTexture({1, 1, {255, 255, 255, 255}}), {1, 1}};
    SpriteFrame frame = SpriteFrame::cut(texture, {0, 0, 1, 1});
};

PictureStore& store() {
    return singleton<PictureStore>();
}

/// The texture of a file, made from the image that `decode` gives unless it is known already.
const Texture* textureOf(std::string_view file, const auto& decode) {
    auto known = store().textures.find(file);
    if (known == store().textures.end()) {
        // The empty entry goes in before decoding, so a file that fails is neither tried nor
        // logged a second time.
        known = store().textures.emplace(file, std::nullopt).first;
        if (const std::optional<Image> image = decode())
            known->second = {platform().graphics->createTexture(*image), {image->width, image->height}, image->opaque};
        else
            logMissing("picture", file);
    }
    return known->second ? &*known->second : nullptr;
}

void startDecoding() {
    auto& requests = store().requests;
    // Called after each push and pop, this keeps the first request supplied with a valid future,
    // which deliverTextures relies on.
    for (std::size_t i = 0; i < std::min(requests.size(), MaxDecoding); ++i) {
        auto& [file, done, image] = requests[i];
        if (image.valid())
            continue;
        // What is deferred is decoded only when it is asked for, and a known texture never is.
        const bool deferred = platform().awaitTextures || store().textures.contains(file);
        image = std::async(deferred ? std::launch::deferred : std::launch::async, &GraphicsDevice::decode,
                           platform().graphics, assetPath(file));
    }
}

std::optional<SpriteFrame> parseFrame(const Texture* texture, const std::string& numbers) {
    int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, fullWidth = 0, fullHeight = 0;
    std::istringstream in(numbers);
    in >> x >> y >> width >> height >> left >> top >> fullWidth >> fullHeight;
    if (!in || std::min({x, y, width, height, left, top, fullWidth, fullHeight}) < 0)
        return std::nullopt;

    // Without its texture a frame shows nothing, but keeps its size, which hit boxes come from.
    SpriteFrame frame = texture ? SpriteFrame::cut(*texture, {x, y, width, height}) : SpriteFrame{};
    // Must be set before the box, which uses the full height.
    frame.size = {fullWidth, fullHeight};
    // The file measures top downwards, the box upwards from the lower edge: full height 60, top 10
    // and height 40 leave the box 10 above it.
    frame.box = {left, frame.size.height - static_cast<float>(top) - static_cast<float>(height), width, height};
    return frame;
}

} // namespace

SpriteFrame SpriteFrame::cut(const Texture& texture, const Rect& pixels) {
    const auto [width, height] = texture.size;
    // Turns pixels into fractions of the texture: x 64 and width 32 in a texture 256 wide give
    // 0.25 and 0.125. The frame keeps a pointer, so the texture must outlive it.
    return {.texture = &texture,
            .uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height},
            .box = {{}, pixels.size()},
            .size = pixels.size()};
}

const Texture* loadTexture(std::string_view file) {
    return textureOf(file, [file] { return platform().graphics->decode(assetPath(file)); });
}

void loadTextureAsync(std::string_view file, std::function<void(const Texture*)> done) {
    // Even for a known texture the callback waits for deliverTextures and is never run from here.
    store().requests.push_back({std::string(file), std::move(done), {}});
    startDecoding();
}

void deliverTextures() {
    auto& requests = store().requests;
    float uploaded = 0;
    // Counts only the requests present at the start, so those that callbacks add wait for the next
    // call. The limit is tested before each upload: four textures of 512 by 512 use it up, yet a
    // single larger one still goes through.
    for (std::size_t due = requests.size(); due > 0 && uploaded < UploadPixelsPerTick; --due) {
        const auto status = requests.front().image.wait_for(std::chrono::seconds(0));
        // Later requests wait too, even if they are decoded, which keeps the callbacks in order.
        if (status == std::future_status::timeout)
            break;
        // Taken off the queue before its callback runs, since that may queue more. The freed place
        // goes to the next file before this one is uploaded.
        TextureRequest request = std::move(requests.front());
        requests.pop_front();
        startDecoding();
        const Texture* texture = textureOf(request.file, [&request] { return request.image.get(); });
        // A deferred request reports neither timeout nor ready, so it is delivered straight away
        // and does not count towards the limit.
        if (texture && status == std::future_status::ready)
            uploaded += texture->size.width * texture->size.height;
        request.done(texture);
    }
}

const SpriteFrame& whitePicture() {
    return singleton<WhitePicture>().frame;
}

void addSheet(std::string_view file) {
    // Marked before loading, so a repeated call does nothing and a missing sheet is logged once.
    if (!store().sheets.emplace(file).second)
        return;
    if (!assetExists(file))
        return logMissing("sheet", file);

    const PropertyList sheet = PropertyList::load(file);
    const std::string* textureFile = sheet.find("texture");
    const auto frames = sheet.dictionaries.find("frames");
    if (!textureFile || frames == sheet.dictionaries.end())
        throw DataError(file, "a sheet needs \"texture\" and \"frames\"");

    const Texture* texture = loadTexture(besideAsset(file, *textureFile));
    for (const auto& [name, numbers] : frames->second.texts) {
        const auto frame = parseFrame(texture, numbers);
        if (!frame)
            throw DataError(file, fmt::format("the frame \"{}\" is not eight whole numbers", name));
        // The first frame of a name stays; a later sheet does not replace it.
        store().frames.emplace(name, *frame);
    }
}

const SpriteFrame* findPicture(std::string_view name) {
    if (const auto known = store().frames.find(name); known != store().frames.end())
        return &known->second;
    const Texture* texture = loadTexture(name);
    if (!texture)
        return nullptr;
    // The whole file becomes one frame under its own name, so the next call finds it above.
    return &store().frames.emplace(name, SpriteFrame::cut(*texture, {{}, texture->size})).first->second;
}

Frames findPictures(std::string_view pattern, int first, int last) {
    Frames frames;
    for (int number = first; number <= last; ++number)
        frames.push_back(findPicture(numbered(pattern, number)));
    return frames;
}

ProgramId loadProgram(std::string_view vertexFile, std::string_view fragmentFile) {
    // Entered as the standard program first: if reading or building throws a runtime_error, that
    // stays as the substitute and the pair is not tried again.
    const auto [entry, isNew] =
        store().programs.emplace(fmt::format("{} with {}", vertexFile, fragmentFile), StandardProgram);
    if (isNew) {
        try {
            entry->second = platform().graphics->createProgram(requireAsset(vertexFile), requireAsset(fragmentFile));
        } catch (const std::runtime_error& error) {
            logError("shader {}: {}", entry->first, error.what());
        }
    }
    return entry->second;
}

} // namespace engine
