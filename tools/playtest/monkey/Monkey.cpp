// Plays the game at random, from one save after another, and stops at the first fault.
#include "Commands.h"
#include "Trial.h"
#include "game/battle/FightScene.h"
#include "game/levelflow/HomeScene.h"
#include "monkey/Hand.h"
#include "monkey/Saves.h"
#include "monkey/Watch.h"
#include "pilot/Pilot.h"

namespace playtest {
namespace {

constexpr int TicksPerMinute = 3600;
constexpr int SecondsPerDay = 86400;
constexpr int LongestTutorial = 30 * TicksPerMinute;
constexpr float Patience = 60; ///< seconds in the menus, after which the monkey wants to get on

class Monkey {
public:
    Monkey(GameHost& host, int minutes) : host_(host), end_(std::int64_t{minutes} * TicksPerMinute) {}

    void play() {
        while (hasTime()) {
            host_.quit();
            host_.writeSave(
                randomSave(host_, dice_, dice_.oneIn(4) ? dice_.between(GuideFirstBattle, GuideUpgrade) : GuideDone));
            playSave();
        }
    }

    const Watch& watch() const { return watch_; }

private:
    bool hasTime() const { return host_.ticks() < end_; }

    /// Ends only when the tutorial is over and a scene has been left, which shows that there was a way on.
    void playSave() {
        const std::int64_t start = host_.ticks();
        launch();
        for (int scenes = dice_.between(3, 6); hasTime() && (scenes > 0 || userData().guideStep != GuideDone);
             --scenes) {
            if (dice_.oneIn(5)) {
                playScene(dice_.between(1, dice_.pick(std::array{200, 2000, 6000})));
                launch();
            } else {
                playScene(end_);
            }
            if (userData().guideStep != GuideDone && host_.ticks() - start > LongestTutorial)
                throw std::runtime_error("dead end: the tutorial does not end");
        }
    }

    void launch() {
        host_.quit();
        host_.setClock(host_.getClock() + dice_.pick(std::array{0, 0, 1, -1, 200}) * SecondsPerDay);
        host_.settings.seed = dice_.between(1, 1'000'000);
        host_.launchGame();
        if (!dice_.oneIn(4))
            host_.showScene<HomeScene>();
        watch_.noteLaunch();
        watch_.look();
    }

    /// Until the scene is left, or for that many ticks.
    void playScene(std::int64_t ticks) {
        const std::int64_t limit = std::min(end_, host_.ticks() + ticks);
        const Weak<Scene> scene = runningScene();
        const bool inBattle = dynamic_cast<FightScene*>(scene.get());
        const bool fights = inBattle && !dice_.oneIn(4);
        while (scene.get() == runningScene() && host_.ticks() < limit) {
            if (dice_.oneIn(60))
                visitBackground();
            else if (fights && !dice_.oneIn(8) && hand_.unpause())
                host_.tick();
            else if (fights && !dice_.oneIn(3))
                fly();
            else if (!inBattle && watch_.secondsInScene() > Patience && !dice_.oneIn(4))
                hand_.tapOnward();
            else
                hand_.fumble();
            watch_.look();
            host_.tick(dice_.pick(std::array{0, 0, 1, 3, 8, 15, 25, 50}));
            watch_.look();
        }
    }

    /// Random strokes seldom get as far as a boss, so the pilot takes turns with them.
    void fly() {
        const Ptr<Scene> battle = runningScene();
        Pilot pilot(host_, {});
        for (int steps = dice_.between(30, 200); steps > 0 && battle == runningScene() && pilot.step(); --steps) {
        }
    }

    /// Perhaps with the finger down, and overnight.
    void visitBackground() {
        host_.touch(TouchPhase::Cancelled, {});
        host_.enterBackground();
        if (host_.sounds.musicState == RecordedAudio::Playing)
            throw std::runtime_error("music in the background");
        host_.setClock(host_.getClock() + dice_.between(0, SecondsPerDay));
        host_.enterForeground();
    }

    GameHost& host_;
    const std::int64_t end_;
    Dice dice_{host_.settings.seed};
    Hand hand_{host_, dice_};
    Watch watch_{host_};
};

} // namespace

void playMonkey(const HostSettings& settings, Report& report, int minutes) {
    Trial trial(settings, report);
    Monkey monkey(trial, minutes);
    try {
        monkey.play();
    } catch (const std::exception& fault) {
        report.fail(fmt::format("{} (after: {})", fault.what(), monkey.watch().situation()));
    }
    for (const auto& [screen, visits] : monkey.watch().visits())
        fmt::print("{:>5} {}\n", visits, screen);
    report.add("ticks", trial.ticks());
    report.add("screens", monkey.watch().visits().size());
}

} // namespace playtest
