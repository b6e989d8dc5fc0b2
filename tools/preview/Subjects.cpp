/*
 * Turns an asset file into nodes on the scene, in one way for each kind of asset. Skeletons and
 * particles are built anew for every moment shown, advanced tick by tick to that moment and handed
 * to the contact sheet with a caption. A layout is instead placed alone in the middle of the
 * scene, with its texts translated as they are asked for. Assets that cannot be used end in a
 * DataError, while a missing text or attachment is only logged and the picture is still made.
 */
#include "Subjects.h"

#include "ContactSheet.h"
#include "engine/engine.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"

#include <filesystem>
#include <set>

namespace preview {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The assets of one folder that have the extension.
std::set<std::string> assetsIn(const fs::path& folder, std::string_view extension) {
    // The directory gives its entries in no fixed order. The sorted set makes the choice of an
    // atlas the same on every run. The names stay relative to the asset folder, though the search
    // itself uses the full path.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(assetPath(folder.string())))
        if (entry.path().extension() == extension)
            names.insert(folder / entry.path().filename());
    return names;
}

// Goes in the fixed steps of the engine instead of one long jump, so that anything that builds up
// from step to step comes out the same. The time is rounded to the nearest whole tick, and zero
// leaves the node untouched.
void advance(Node& node, float seconds) {
    for (long tick = std::lround(seconds / TickSeconds); tick > 0; --tick)
        node.update(TickSeconds);
}

/// The times asked for, or else moments spread evenly from `first` to `last`.
std::vector<float> momentsOf(const Options& options, float first, float last) {
    std::vector<float> times = options.times;
    // Tests the times asked for, not the list being filled, which stops being empty after the
    // first round. Four moments from 0 to 3 give 0, 1, 2 and 3. A single moment takes the last
    // time, since the division would otherwise be by zero.
    for (int i = 0; options.times.empty() && i < options.moments; ++i)
        times.push_back(options.moments == 1 ? last : mix(first, last, static_cast<float>(i) / (options.moments - 1)));
    return times;
}

/// With the atlas asked for, the one of the same name, or else the first beside it that has all its regions.
const SkeletonData& findSkeleton(const Options& options) {
    const std::string namesake = fs::path(options.asset).replace_extension(".atlas");
    // An atlas that was named or shares the skeleton's name is final: if it doesn't fit, its error
    // goes straight to the caller. Only without either are the neighbours tried in order of name.
    if (!options.atlas.empty() || assetExists(namesake))
        return loadSkeleton(options.asset, options.atlas.empty() ? namesake : options.atlas);
    std::string faults;
    for (const std::string& atlas : assetsIn(fs::path(options.asset).parent_path(), ".atlas")) {
        try {
            return loadSkeleton(options.asset, atlas);
        } catch (const DataError& error) {
            // A misfit only rules out this atlas. The reasons are collected, so that the final
            // error tells why each one failed.
            faults += fmt::format("\n  with {}: {}", atlas, error.what());
        }
    }
    throw DataError(options.asset, "no atlas beside it fits" + faults);
}

// The order matters: the skin comes first, then the earlier animations run to their ends, and the
// attachments come last so that those animations cannot replace them.
Ptr<Skeleton> prepareSkeleton(const SkeletonData& data, const Options& options) {
    const auto skeleton = create<Skeleton>(data);
    skeleton->setSkin(options.skin);
    for (const std::string& animation : options.after) {
        skeleton->play(animation);
        // The end shows as an empty animation name, so this relies on the animation finishing by
        // itself.
        while (!skeleton->getAnimation().empty())
            skeleton->update(TickSeconds);
    }
    for (const std::string& attachment : options.attachments) {
        const std::vector<std::string> parts = split(attachment, '=');
        // Exactly one equals sign is accepted: "hand=sword" gives two parts, "a=b=c" three.
        // Anything else is logged and skipped.
        if (parts.size() != 2 || !skeleton->setAttachment(parts[0], parts[1]))
            logMissing("attachment", attachment);
    }
    return skeleton;
}

void reveal(Node& node) {
    node.setVisible(true);
    for (Node* child : node.getChildren())
        reveal(*child);
}

} // namespace

Size showSkeleton(Node& scene, const Options& options) {
    const SkeletonData& data = findSkeleton(options);
    // Checked before anything is built, because an unknown name would otherwise just be absent
    // from the sheet.
    for (const std::string& name : options.animations)
        if (indexOfName(data.animations, name) == SkeletonData::None)
            throw DataError(options.asset, fmt::format("no animation \"{}\"", name));

    std::vector<Exhibit> exhibits;
    int series = 0;
    for (const Animation& animation : data.animations) {
        // Without a selection, animations that have no timelines are left out; asked for by name,
        // they are shown. The sheet follows the order in the data, not that of the command line.
        const bool wanted = options.animations.empty() ? !animation.timelines.empty()
                                                       : std::ranges::count(options.animations, animation.name) > 0;
        if (!wanted)
            continue;
        for (const float time : momentsOf(options, 0, animation.period)) {
            const auto skeleton = prepareSkeleton(data, options);
            skeleton->play(animation.name);
            advance(*skeleton, time);
            exhibits.push_back({skeleton, fmt::format("{}  {:.2f} s", animation.name, time)});
        }
        ++series;
    }
    if (exhibits.empty())
        exhibits.push_back({prepareSkeleton(data, options), "set-up pose"});
    // Every animation adds the same number of moments, so the division is exact: 3 animations with
    // 4 moments each make 12 / 3 = 4 in a series. A single animation may break across rows freely,
    // hence 1.
    return showContactSheet(scene, exhibits, series > 1 ? static_cast<int>(exhibits.size()) / series : 1, options);
}

Size showParticles(Node& scene, const Options& options) {
    for (const std::string& sheet : assetsIn("", ".plist"))
        addSheet(sheet);

    constexpr float LongestShown = 2;
    float length = 0;
    // A trial run finds how long the effect lasts. The limit is needed for effects that never
    // finish. One that reaches 2 s is shown from about 0.2 s to 1.4 s, which avoids the bare start
    // and the fading end.
    for (const auto probe = create<Particles>(options.asset); !probe->isFinished() && length < LongestShown;
         length += TickSeconds)
        probe->update(TickSeconds);

    std::vector<Exhibit> exhibits;
    for (const float time : momentsOf(options, length * 0.1f, length * 0.7f)) {
        const auto particles = create<Particles>(options.asset, Particles::Relative);
        advance(*particles, time);
        exhibits.push_back({particles, fmt::format("{:.2f} s", time)});
    }
    return showContactSheet(scene, exhibits, 1, options);
}

Size showLayout(Node& scene, const Options& options) {
    // Set before the layout is created, so that its texts can be translated while it loads. The
    // options are held by reference and must outlive every lookup. For the language "en", the
    // dictionary "text.xml" is read from "text_en.xml".
    setTranslator([&options](const std::string& dictionary, const std::string& key) {
        const std::string file =
            fmt::format("{}_{}.xml", fs::path(dictionary).replace_extension().string(), options.language);
        const PropertyList texts = PropertyList::load(file);
        const std::string* text = texts.find(key);
        if (!text)
            logMissing("text", fmt::format("{} in {}", key, file));
        // An untranslated text shows its key. The result is a copy, as the found text lives in the
        // local list and goes with it.
        return text ? *text : key;
    });
    scene.add<ColorLayer>({}, *parseColor(options.background));
    auto* layout = scene.add<Layout>({}, options.asset);
    if (options.showHidden)
        reveal(*layout);
    // A layout without a size of its own is measured by what it draws. Both boxes are in the
    // scene's space, so the difference of the centers below is the distance to move: a box
    // centered on (100, 200) in a scene of 720 by 1280 moves by (260, 440).
    const Rect box =
        layout->getContentSize() == Size{} ? drawnBounds(*layout).value_or(Rect{}) : layout->getBoundingBox();
    layout->setPosition(layout->getPosition() + scene.getContentSize().center() - box.center());
    return scene.getContentSize();
}

} // namespace preview
