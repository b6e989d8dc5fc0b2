// One unit of baking: some source files, and how they become assets.
#pragma once

#include "core/Files.h"

#include <functional>
#include <map>

namespace bake {

/// The bytes of baked files, by their paths in the assets folder.
using Outputs = std::map<std::string, std::string>;

struct Job {
    /// The file or folder that names the job in messages. No two jobs have the same.
    fs::path source;
    /// Every file that `make` reads. The job runs again when one of them changes.
    Paths inputs;
    /// Runs on any thread, and throws to fail.
    std::function<Outputs()> make;
};

using Jobs = std::vector<Job>;

} // namespace bake
