// Results of slow work, kept on disk under a fingerprint of their recipe. Several processes may share one folder.
#pragma once

#include "core/Job.h"

namespace bake {

class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    /// What `make` gave for this recipe, calling it only if it never has. A recipe holds all that the result depends
    /// on, including a revision of the code that makes it.
    std::string bytes(std::string_view recipe, const std::function<std::string()>& make) const;
    Outputs outputs(std::string_view recipe, const std::function<Outputs()>& make) const;

private:
    fs::path folder;
};

} // namespace bake
