// What a command found: the pairs of its last line, and whether anything went wrong.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace playtest {

class Report {
public:
    /// Adds `key=value` to the last line. Fractions get three decimals.
    template <class T>
    void add(std::string_view key, const T& value) {
        if constexpr (std::floating_point<T>)
            pairs_.push_back(fmt::format("{}={:.3f}", key, value));
        else
            pairs_.push_back(fmt::format("{}={}", key, value));
    }
    /// Prints the problem at once. The command may go on.
    void fail(std::string_view problem);
    /// Prints the last line, and returns the exit status.
    int finish() const;

private:
    std::vector<std::string> pairs_;
    bool failed_ = false;
};

} // namespace playtest
