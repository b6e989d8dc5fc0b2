// A temporary folder in which the installed sound programs do their work.
#pragma once

#include "core/Files.h"

namespace bake {

class Desk {
public:
    Desk();
    Desk(const Desk&) = delete;
    ~Desk();

    fs::path operator/(const char* name) const { return folder / name; }
    /// Runs a command of words between spaces in the folder, without a shell. Returns what it printed.
    std::string run(const std::string& command) const;

private:
    fs::path folder;
};

} // namespace bake
