/*
 * Prints problems to stderr as they arise, and finally all pairs on one line; a single failure
 * decides the exit code.
 */
#include "Report.h"

#include <fmt/format.h>

namespace playtest {

void Report::fail(std::string_view problem) {
    fmt::print(stderr, "playtest: {}\n", problem);
    failed_ = true;
}

int Report::finish() const {
    fmt::print("{}\n", fmt::join(pairs_, " "));
    return failed_ ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace playtest
