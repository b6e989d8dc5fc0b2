// The program that a player starts.
#include "game/Belmivo.h"
#include "host/desktop/Desktop.h"
#include "host/system/SizeOption.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    // Comes first, so that a signal during start-up is kept as a flag and ends the loop as soon as
    // it begins.
    host::quitOnSignals();

    host::DesktopOptions options;
    std::optional<std::string> size;
    CLI::App commandLine("Belmivo, a vertical-scrolling shoot-'em-up. Drag with the left mouse button to fly.",
                         "belmivo");
    commandLine.add_option("--size", size, "The window's size; by default 9:16, to fit the desktop")->type_name("WxH");
    commandLine.add_flag("--verbose", options.verbose, "Print diagnostic lines");
    commandLine.set_version_flag("--version", "Belmivo " BELMIVO_VERSION);
    // Returns from `main` on a bad option, --help or --version, before a window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        if (size)
            options.size = host::parseSize(*size);
        // The temporary is destroyed at the end of this statement, or while an exception unwinds,
        // so window and mixer are gone before `SDL_Quit`.
        host::Desktop(belmivo::createApplication(), options).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "belmivo: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}
