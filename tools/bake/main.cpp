// The baker's command line: bakes content/ into the assets folder, or draws a contact sheet.
#include "ContactSheet.h"
#include "core/Error.h"
#include "core/Oven.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "image/Encoding.h"
#include "jobs/Plan.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace bake {
namespace {

// Gives the exit status as well: success only if the list is empty.
int reportFailures(const std::vector<std::string>& failures) {
    for (const std::string& failure : failures)
        fmt::print(stderr, "bake: error: {}\n", failure);
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Checks the folder before plan() looks for sources in it. Failures of jobs come back in the
// report, and decide the exit status.
int bakeAssets(const Workshop& workshop, const fs::path& assets) {
    if (!fs::is_directory(workshop.content))
        throw Error("{}: there is no such folder", workshop.content.string());
    const BakeReport report = bakeJobs(plan(workshop), assets, [](const std::string& progress) {
        // Flushed at once, so that progress also shows when the output goes to a pipe.
        fmt::print("bake {}\n", progress);
        std::fflush(stdout);
    });
    return reportFailures(report.failures);
}

/// Shows what can be read even if some sources cannot.
int drawContactSheet(const Studio& studio, const fs::path& source, const fs::path& output, const std::string& only,
                     double zoom) {
    // Begins with the faults of the shared art; each file that raises an Error adds its own and
    // the loop goes on to the next.
    std::vector<std::string> failures = split(studio.sharedArt().faults(), '\n');
    Pictures pictures;
    for (const fs::path& file : filesIn(source, ".svg"))
        try {
            // If the source is a single file, its pictures are named from the folder it lies in,
            // otherwise from the source folder.
            for (Picture& picture : studio.read(file, file == source ? file.parent_path() : source))
                if (contains(picture.name, only))
                    pictures.push_back(std::move(picture));
        } catch (const Error& fault) {
            failures.push_back(fault.what());
        }
    // Reported before drawing, so the failures are seen even if drawing throws. The status is
    // returned after the sheet is written: a failing exit can still leave a usable PNG.
    const int status = reportFailures(failures);
    writeFile(output, encodePng(contactSheet(studio, pictures, zoom)));
    return status;
}

int run(int argc, char** argv) {
    // The defaults follow the program, not the current folder: for "/work/build/bake" they are
    // "/work/content", "/work/build/assets" and "/work/build/bake-cache".
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    std::string content = fs::proximate(build.parent_path() / "content");
    std::string assets = build / "assets";
    std::string cache = build / "bake-cache";
    std::pair<std::string, std::string> contact;
    std::string only;
    double zoom = 1;
    int threads = int(std::thread::hardware_concurrency());

    CLI::App app("Bakes Belmivo's content into its assets.");
    app.add_option("--content", content, "The folder of sources");
    app.add_option("--assets", assets, "The folder to bake into");
    // The option wins over the environment variable, which wins over the default.
    app.add_option("--cache", cache, "Where slow results are kept")->envname("BELMIVO_BAKE_CACHE");
    app.add_option("-j,--jobs", threads, "Threads to use")->check(CLI::PositiveNumber);
    app.add_option("--contact", contact, "Draw the pictures of a source or folder into a PNG")->type_name("SOURCE PNG");
    app.add_option("--only", only, "On a contact sheet, only pictures with this in their names");
    app.add_option("--zoom", zoom, "The scale of a contact sheet")->check(CLI::Range(0.05, 16.0));
    // Returns from run() on --help or on a bad option, before any folder is touched.
    CLI11_PARSE(app, argc, argv);

    setThreadCount(threads);
    // Jobs refer to the workshop, so it lives here until all of them are done.
    const Workshop workshop(content, cache);
    return contact.first.empty() ? bakeAssets(workshop, assets)
                                 : drawContactSheet(workshop.studio, contact.first, contact.second, only, zoom);
}

} // namespace
} // namespace bake

// Standard exceptions that leave run() end here, printed in the same form as failed jobs.
int main(int argc, char** argv) {
    try {
        return bake::run(argc, argv);
    } catch (const std::exception& fault) {
        return bake::reportFailures({fault.what()});
    }
}
