// A temporary content folder to write sources into and bake.
#pragma once

#include "core/Oven.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "jobs/Plan.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace bake {

// The folder is named after the process id, which keeps test processes apart. Tests within one
// process reuse the name, so the destructor must empty it between them.
class Baking : public testing::Test {
protected:
    Baking() { setThreadCount(3); }
    ~Baking() override { fs::remove_all(folder); }

    void write(const std::string& source, std::string_view text) { writeFile(content / source, text); }
    std::string asset(const std::string& path) { return readFile(assets / path); }

    // A new Workshop over the same cache and assets lets a later bake find what an earlier one
    // left on disk.
    BakeReport bake() {
        const Workshop workshop(content, folder / "cache");
        return bakeJobs(plan(workshop), assets, [](const std::string&) {});
    }

    /// The pictures of a source with this text.
    std::vector<Image> render(std::string_view svg) {
        write("trial.svg", svg);
        const Workshop workshop(content, folder / "cache");
        return workshop.studio.render(workshop.studio.read(content / "trial.svg", content));
    }

    // Declared before the two paths below, which are built from it.
    const fs::path folder = fs::temp_directory_path() / ("belmivo-bake-" + std::to_string(getpid()));
    const fs::path content = folder / "content";
    const fs::path assets = folder / "assets";
};

} // namespace bake
