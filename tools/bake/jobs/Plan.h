// What there is to bake. Each kind of source has a function here that adds its jobs.
#pragma once

#include "svg/Studio.h"

namespace bake {

/// What jobs work with. It outlives them.
struct Workshop {
    Workshop(const fs::path& content, const fs::path& cacheFolder)
        : content(content), cache(cacheFolder), studio(content, cache) {}

    fs::path content;
    Cache cache;
    Studio studio;
};

/// Music and effects.
void addSoundJobs(const Workshop& workshop, Jobs& jobs);
/// Stand-alone pictures, sheets, atlases and bitmap fonts.
void addPictureJobs(const Workshop& workshop, Jobs& jobs);
/// Layouts, skeletons, particles, tables, dictionaries, shaders and TrueType fonts.
void addDataJobs(const Workshop& workshop, Jobs& jobs);

/// Every job, the slow kinds first.
inline Jobs plan(const Workshop& workshop) {
    Jobs jobs;
    addSoundJobs(workshop, jobs);
    addPictureJobs(workshop, jobs);
    addDataJobs(workshop, jobs);
    return jobs;
}

} // namespace bake
