/*
 * Passes log lines to the host if it takes them, and reports a missing name once in a launch,
 * whatever kind it is reported under.
 */
#include "engine/core/Log.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"

#include <set>

namespace engine {

namespace {

// A type of its own, because singleton keeps one object for each type.
struct ReportedMissing : std::set<std::string, std::less<>> {};

} // namespace

void logLine(LogLevel level, const std::string& line) {
    if (platform().log)
        platform().log(level, line);
}

void logMissing(std::string_view kind, std::string_view name) {
    if (singleton<ReportedMissing>().emplace(name).second)
        logError("missing {}: {}", kind, name);
}

} // namespace engine
