// Silences standard error for a scope: sound and display libraries write there while they look for a device.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace host {

class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = dup(STDERR_FILENO);
};

} // namespace host
