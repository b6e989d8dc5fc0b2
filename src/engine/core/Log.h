// The log, and the error that ends the program.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void logLine(LogLevel level, const std::string& line);

/// A diagnostic line, shown only with --verbose.
template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs "missing <kind>: <name>" as an error, once for each name. Play goes on.
void logMissing(std::string_view kind, std::string_view name);

/// A data file that is missing or does not fit its reader. The host prints "<file>: <fault>" and exits with status 1.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, std::string_view fault) : std::runtime_error(fmt::format("{}: {}", file, fault)) {}
};

} // namespace engine
