// Brings an assets folder up to date: runs the jobs whose inputs changed, and removes what no job makes any more.
#pragma once

#include "core/Job.h"

namespace bake {

struct BakeReport {
    int baked = 0;
    /// One line for each job that failed, naming its source. Such a job keeps its earlier outputs.
    std::vector<std::string> failures;
};

/// What each job last made is noted in a ledger beside the folder.
BakeReport bakeJobs(const Jobs& jobs, const fs::path& assets, const std::function<void(const std::string&)>& progress);

} // namespace bake
