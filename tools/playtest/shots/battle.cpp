// The backgrounds, the display with its dialogs and endings, and the tutorial.
#include "game/battle/FightLayer.h"
#include "game/battle/FightMenuLayer.h"
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/battle/PauseLayer.h"
#include "game/enemies/EnemyLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/RewardNode.h"
#include "game/player/HeroPlane.h"
#include "game/player/Item.h"
#include "shots/Studio.h"
#include "support/game/Pupil.h"

namespace playtest {
namespace {

// Starts the level with an invincible fighter and lets it run, so that the caller finds the battle
// under way and the fighter alive.
FightLayer& fightFor(Studio& studio, int level, float seconds) {
    studio.startBattle(level);
    FightLayer& fight = the<FightLayer>();
    fight.heroPlane->invincible = true;
    studio.runFor(seconds);
    return fight;
}

// Ends a level early by posting that the enemies are over while their layer's own update stands
// still. The awaited condition does work too: each check clears the planes that remain, then looks
// whether the victory sound has played. Callers time their shots from there.
void win(Studio& studio, int level) {
    EnemyLayer& enemies = *fightFor(studio, level, 30).enemyLayer;
    enemies.unscheduleUpdate();
    post(event::EnemyOver);
    studio.await("the victory", [&] {
        enemies.clearEnemys();
        return studio.sounds.count("sound/win_sprint.mp3") > 0;
    });
}

const ShotArea Backgrounds("backgrounds", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    for (int chapter = 1; chapter <= 12; ++chapter) {
        fightFor(studio, chapter * LevelsPerChapter - 1, 16);
        studio.shoot(fmt::format("{:02}", chapter));
    }
});

const ShotArea Battle("battle", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    userData().diamonds = 500;
    FightLayer& fight = fightFor(studio, 4, 22);
    FightMenuLayer& display = the<FightMenuLayer>();
    for (int count = 0; count < 4; ++count)
        fight.getItem(Item::BulletUpgrade);
    studio.runFor(1);
    studio.shoot("rampage");

    studio.tap(display.skillButton);
    studio.runFor(0.45f);
    studio.shoot("skill");
    studio.runFor(1);
    // This second tap has to open BuySkillLayer, which the cancelling tap below looks up.
    studio.tap(display.skillButton);
    studio.shoot("purchase");
    studio.tap(the<BuySkillLayer>().root->child(OfferDialog::CancelTag));

    display.clickPauseBtn();
    studio.runFor(1);
    studio.shoot("pause");
    studio.tap(the<PauseLayer>().getButtonPosition(PauseLayer::ContinueBone));

    fight.heroPlane->invincible = false;
    // The check itself deals a blow of a full maxHp, and repeats it until the fighter counts as
    // dead, so the sequence does not hang on a single blow.
    studio.await("the fighter's fall", [&] {
        fight.heroPlane->beHit(fight.heroPlane->maxHp);
        return fight.heroPlane->dead;
    });
    studio.runFor(2);
    studio.shoot("revive");
    studio.tap(the<RelifeLayer>().root->child(OfferDialog::CancelTag));
    studio.runFor(1.6f);
    studio.shoot("defeat");

    // One win on level 3 has to lead through all three endings, so the waits must stay in this
    // order: the first delay counts from the victory, the others from the moment their node
    // appears.
    win(studio, 3);
    studio.runFor(1.2f);
    studio.shoot("mission_complete");
    studio.awaitNode<GameWinLayer>();
    studio.runFor(0.85f);
    studio.shoot("victory");
    studio.awaitNode<RewardNode>();
    studio.runFor(0.5f);
    studio.shoot("boss_reward");

    for (const auto& [level, name] : {std::pair{4, "victory_counted"}, {FirstSpecialLevel, "victory_special"}}) {
        win(studio, level);
        studio.awaitNode<GameWinLayer>();
        // Five seconds instead of the 0.85 above, to show the screen after its counting.
        studio.runFor(5);
        studio.shoot(name);
    }
});

// The man is waited for in the GuideReward step, the woman in every other one.
const GuideLayer::Speaker& lastSpeaker(const GuideLayer& overlay) {
    return userData().guideStep == GuideReward ? overlay.man : overlay.woman;
}

void shootBanner(Studio& studio, std::string_view notification, std::string_view name) {
    studio.startBattle(1);
    studio.runFor(1);
    post(event::GetArmouredGuide);
    studio.runFor(1);
    post(notification);
    studio.runFor(0.6f);
    studio.shoot(name);
}

/// A shot whenever the overlay has something new to show.
const ShotArea Tutorial("tutorial", [](Studio& studio) {
    studio.launchSkippingLoading();
    studio.showScene<ChooseLevelScene>();
    std::optional<Vec2> lastHole;
    bool wasShowing = false;
    // The alarm, where a player meets it: over the first boss and the beams, when it has not faded.
    const std::string alarm = localized(TestDictionary, "guide_str_1");
    // With `whole` false an alarm that is still fading counts as well; with true the label has to
    // be fully opaque.
    const auto alarmIsUp = [&](bool whole) {
        return findWhere<Label>([&](Label& label) {
                   return label.getText() == alarm && (!whole || label.getOpacity() == 255);
               }) != nullptr;
    };
    bool alarmShot = false;
    // Each round shoots if there is something new, then lets followTutorial act. The cap turns a
    // tutorial that hangs into an error.
    for (int moves = 0; userData().guideStep < GuideDone; ++moves) {
        if (moves > 2000)
            throw std::runtime_error("the tutorial makes no progress");
        const auto* overlay = findNode<GuideLayer>();
        if (!alarmShot && alarmIsUp(false)) {
            studio.runFor(0.1f);
            // If the alarm does not become opaque within a second, the flag stays false, and the
            // next sighting shoots again under the same name.
            alarmShot = studio.runUntil([&] { return alarmIsUp(true); }, 1);
            studio.shoot("overload");
        }
        const bool showing = overlay && g_GameInfo.guideShowing;
        if (showing && (!wasShowing || overlay->getHole() != lastHole)) {
            lastHole = overlay->getHole();
            studio.runFor(0.3f);
            studio.runUntil([&] { return lastSpeaker(*overlay).indicator->isVisible(); }, 7);
            studio.runFor(0.4f);
            // Numbered by all shots so far, the alarm included: after 01, 02 and overload comes
            // 04.
            studio.shoot(fmt::format("{:02}", studio.shots() + 1));
        }
        wasShowing = showing;
        followTutorial(studio);
    }
    // The loop has run until GuideDone; the step is set back for the banner, which is shot in
    // level 1.
    userData().guideStep = GuideFirstBattle;
    if (!alarmShot)
        throw std::runtime_error("the first battle sounds no alarm");
    shootBanner(studio, event::PlayGetArmouredTip, "armour");
});

} // namespace
} // namespace playtest
