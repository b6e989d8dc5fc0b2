// Looks over the monkey's shoulder: notes the screens that it reaches, and throws when the game breaks a rule or
// sticks.
#pragma once

#include "support/game/GameHost.h"

#include <map>

namespace playtest {

class Watch {
public:
    explicit Watch(support::GameHost& host) : host_(host) {}

    /// To be called every few seconds at least, in the foreground.
    void look();
    /// Forgets how long nothing has changed.
    void noteLaunch() { scene_ = {}; }

    float secondsInScene() const { return secondsSince(sceneSince_); }
    /// The screens and dialogs that are up, and the state of the tutorial.
    const std::string& situation() const { return situation_; }
    /// How often each screen or dialog has come up.
    const std::map<std::string_view, int>& visits() const { return visits_; }

private:
    void noteScreens();
    void checkSave() const;
    void checkScreen() const;
    void checkProgress();
    float secondsSince(std::int64_t tick) const { return (host_.ticks() - tick) * engine::TickSeconds; }

    support::GameHost& host_;
    std::map<std::string_view, int> visits_;
    std::vector<std::string_view> screens_;
    std::string situation_;
    engine::Weak<engine::Scene> scene_;
    std::int64_t sceneSince_ = 0;
    std::int64_t situationSince_ = 0;
};

} // namespace playtest
