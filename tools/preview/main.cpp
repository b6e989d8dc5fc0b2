// preview: draws a skeleton, a layout or a particle file into a PNG, with the game's own engine and renderer.
#include "Subjects.h"
#include "engine/Runtime.h"
#include "engine/files/Json.h"
#include "engine/scene/Director.h"
#include "host/video/ImageFiles.h"
#include "host/video/Renderer.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

using namespace engine;
using preview::Options;

constexpr Size DesignSize{720, 1280};
constexpr Size ContactSheetSize{1500, 1500};

// Puts up an empty scene at launch, which the preview then fills.
class EmptyApplication : public Application {
public:
    explicit EmptyApplication(Size design) : design_(design) {}

    ViewSettings viewSettings() const override { return {}; }
    void didFinishLaunching() override {
        const Size screen = platform().screenSize;
        // Compares the two aspect ratios by cross-multiplication. Fixing the side that is
        // relatively shorter keeps the whole design in view: a screen of 1000 by 1280 is wider
        // than 720 by 1280, so the height is fixed and space is left at the sides.
        const bool wider = screen.width * design_.height > screen.height * design_.width;
        director().setDesignSize(design_, wider ? Fit::FixedHeight : Fit::FixedWidth);
        director().replaceScene(create<Scene>());
    }

private:
    Size design_;
};

// Copies row by row from the top, with four bytes for each pixel. The size is rounded and held to
// that of the image, so a larger request yields the whole image.
Image topLeftOf(const Image& image, Size size) {
    Image part{std::min(static_cast<int>(std::lround(size.width)), image.width),
               std::min(static_cast<int>(std::lround(size.height)), image.height),
               {},
               image.opaque};
    for (int y = 0; y < part.height; ++y) {
        const auto row = image.pixels.begin() + y * image.width * 4;
        part.pixels.insert(part.pixels.end(), row, row + part.width * 4);
    }
    return part;
}

/// False when something was missing from the picture.
bool render(const Options& options) {
    const bool isLayout = options.asset.ends_with(".csb");
    const Size screen = isLayout ? Size{options.size[0], options.size[1]} : ContactSheetSize;
    // A contact sheet uses the screen as its design, so one unit is one pixel. Layouts keep the
    // design size and are scaled to the window.
    const Size design = isLayout ? DesignSize : screen;
    // Locals are destroyed in reverse order, so the runtime goes before the renderer it points to,
    // and the renderer before its window. Keep this order of declaration.
    host::Window window(screen);
    host::Renderer renderer(window);

    bool complete = true;
    Platform platform;
    platform.graphics = &renderer;
    platform.screenSize = screen;
    platform.pixelsPerUnit = std::min(screen.width / design.width, screen.height / design.height);
    platform.assetFolder = options.assetFolder;
    platform.log = [&complete](LogLevel level, const std::string& line) {
        // Once an error has been logged, the result stays false whatever follows. Lesser messages
        // are only printed.
        complete = complete && level != LogLevel::Error;
        fmt::print(stderr, "{}\n", line);
    };
    Runtime runtime(platform, std::make_unique<EmptyApplication>(design));

    // Any other extension is taken for a skeleton.
    const auto show = isLayout                            ? preview::showLayout
                      : options.asset.ends_with(".plist") ? preview::showParticles
                                                          : preview::showSkeleton;
    // The scene exists by now because the application puts it up when it launches. The size comes
    // back in design units: a layout in a window of 360 by 640 has 0.5 pixels for each unit, so
    // 720 by 1280 units become 360 by 640 pixels.
    const Size used = show(*runningScene(), options);
    renderer.draw(runtime.frame());
    host::savePng(topLeftOf(renderer.readPixels(), used * platform.pixelsPerUnit), options.output);
    return complete;
}

// Defaults set through option_defaults() apply only to options added after them, so the order of
// the calls decides the group of each option.
void describe(CLI::App& app, Options& options) {
    app.add_option("asset", options.asset, "A baked skeleton (.json), layout (.csb) or particle file (.plist)")
        ->required();
    app.add_option("output", options.output, "The PNG to write")->required();
    app.add_option("--assets", options.assetFolder, "The folder of baked assets");
    // For the parser, an empty answer means that the value is accepted. This check is what allows
    // the drawing code to use the parsed colour without testing it.
    app.add_option("--background", options.background, "#rrggbb")->check([](const std::string& text) {
        return parseColor(text) ? "" : "not a colour";
    });

    // The comma stays the delimiter for the later groups as well, which lets --animation and
    // --after take several names. Only --size replaces it, with an x.
    app.option_defaults()->group("Skeletons and particles")->delimiter(',');
    app.add_option("--time", options.times, "The moments to show, in seconds: 0.5,1")->check(CLI::Range(0.0, 1000.0));
    app.add_option("--moments", options.moments, "How many evenly spread moments to show")->check(CLI::Range(1, 32));
    app.add_option("--zoom", options.zoom, "Pixels for each unit; by default all that is drawn fits")
        ->check(CLI::PositiveNumber);
    app.add_option("--center", options.center, "The point in the middle of each cell: x,y");

    app.option_defaults()->group("Skeletons");
    app.add_option("--atlas", options.atlas, "By default one that lies beside the skeleton");
    app.add_option("--skin", options.skin);
    app.add_option("--animation", options.animations, "Show only these");
    app.add_option("--after", options.after, "First play these to their ends");
    app.add_option("--attach", options.attachments, "Then set these: slot=attachment");

    app.option_defaults()->group("Layouts");
    app.add_option("--lang", options.language, "en, fr, es, pt, nl, ro, pl or sk");
    app.add_option("--size", options.size, "The window: WxH")->delimiter('x')->check(CLI::Range(100, 4000));
    app.add_flag("--hidden", options.showHidden, "Show hidden nodes too");
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        // The default is the assets folder beside the program itself, wherever it is started from.
        // It is set before parsing so that --assets can replace it. The link read here exists on
        // Linux.
        options.assetFolder = std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
        CLI::App app("Draws a skeleton, a layout or a particle file into a PNG.");
        describe(app, options);
        // Returns from main by itself when the arguments are wrong or only help was asked for.
        CLI11_PARSE(app, argc, argv);
        // The picture is saved even when something was missing; the exit code 1 tells scripts
        // about it.
        return render(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
