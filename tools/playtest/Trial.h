// The host that a command plays on.
#pragma once

#include "Report.h"
#include "support/game/GameHost.h"

namespace playtest {

using namespace support;

/// Starts with an empty save folder. When it goes, its warnings, errors and leaks fail the report.
class Trial : public GameHost {
public:
    Trial(const HostSettings& given, Report& report) : report_(report) { settings = given; }
    ~Trial() override {
        quit();
        for (const std::string& problem : problems)
            report_.fail(problem);
    }

private:
    Report& report_;
};

/// The same settings with the real renderer.
inline HostSettings rendered(HostSettings settings) {
    settings.render = true;
    return settings;
}

} // namespace playtest
