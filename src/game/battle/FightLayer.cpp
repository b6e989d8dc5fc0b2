/*
 * Runs a battle from the fighter's entry to the reward. Setup builds the fighter, its bullets and
 * the enemies, then subscribes to events that pause and revive, silence the guns and track the
 * boss. Once the enemies are reported over, one repeated check waits for the field to clear and a
 * second waits for the pick-ups. Banner, fly-out and reward then follow one another through
 * callbacks.
 */
#include "game/battle/FightLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossLayer.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLayer.h"
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/RewardNode.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/HeroPlane.h"

namespace belmivo {
namespace {

constexpr int WinEffectTag = 10000;
constexpr int MostBossKills = 3;
constexpr float FlyOutSpeed = 800; ///< units a second

} // namespace

void FightLayer::init() {
    gameSound().stopPlayMusic();
    gameSound().playMusic("sound/game_play_bg.mp3", true);
    hitSpark = findPictures("effect/hit_player_effect_%d.png", 0, 5);

    // The bullet layer needs the fighter when it is created, so the fighter comes first and is
    // given the layer afterwards.
    heroPlane = add<HeroPlane>({.at = {DesignWidth / 2, 0}, .z = 3});
    heroBulletLayer = add<HeroBulletLayer>({.z = 2}, heroPlane);
    heroPlane->setHeroBulletLayer(heroBulletLayer);
    heroPlane->addWingman(heroBulletLayer);
    enemyLayer = add<EnemyLayer>({.z = 1});
    enemyLayer->setEnemyBulletLayer(add<Layer>({.z = 4}));

    playEffect("sound/ready_go.mp3");
    // Steering is connected when the entry move ends, so that a drag cannot compete with that move
    // for the position.
    heroPlane->run(moveBy(0.5f, {0, 200}),
                   [this] { listen({.moved = [this](const Touch& touch) { moveHeroPlane(touch); }}); });
    scheduleUpdate();
    registerNotification();
    checkGuide();
}

void FightLayer::onExit() {
    // Leaving in the middle of the fade would keep all later music quiet.
    if (musicVolume > 0 && musicVolume < 1)
        gameSound().setBackMusicVolume(1);
}

void FightLayer::registerNotification() {
    observe(event::PauseGame, &FightLayer::pauseGame);
    observe(event::HeroRelife, &FightLayer::heroRelife);
    observe(event::BossDie, &FightLayer::bossDie);
    observe(event::EnemyOver, &FightLayer::enemyOver);
    observe(event::BossStartChange, &FightLayer::bossStartChange);
    observe(event::BossEndChange, &FightLayer::bossEndChange);
    observe(event::WarningStart, &FightLayer::warningStart);
    observe(event::WarningEnd, &FightLayer::warningEnd);
    observe(event::GuideSkill, &FightLayer::guideSkill);
    observe(event::GuideSkillOver, &FightLayer::guideSkillOver);
}

void FightLayer::checkGuide() {
    if (userData().guideStep != GuideSecondBattle || g_GameInfo.level != 2)
        return;
    post(event::UpdateGuide, SecondBattleCode);
    run(wait(0.2f), [] { post(event::PauseEnemy); });
}

void FightLayer::moveHeroPlane(const Touch& touch) {
    if (heroPlane->dead)
        return;
    // Adds the finger's movement instead of jumping to the finger, so the fighter can be steered
    // from anywhere on the screen.
    const Vec2 wanted = heroPlane->getPosition() + touch.delta();
    const Size size = heroPlane->getHeroPlaneSizre();
    // The side margin is a third of the width, not half: the x of a fighter 120 wide can go down
    // to 40.
    heroPlane->setPosition({std::clamp(wanted.x, size.width / 3, DesignWidth - size.width / 3),
                            std::clamp(wanted.y, size.height / 2, DesignHeight - size.height / 2)});
}

void FightLayer::changeBullet() {
    heroBulletLayer->changeBullet();
}

void FightLayer::pauseGame() {
    // Stops this layer's own tick, which heroRelife schedules again.
    unscheduleUpdate();
}

void FightLayer::heroRelife() {
    scheduleUpdate();
    heroPlane->reLife();
}

void FightLayer::addBoss(int id) {
    if (boss)
        return;
    // The fade starts from full volume and loses 0.05 in each call, so the music stops after about
    // 20 calls.
    musicVolume = 1;
    schedule(&FightLayer::turnOffSoundSmooth, TickSeconds);

    const auto layer = create<BossLayer>(id);
    layer->setHeroPlane(heroPlane);
    bossLayer = layer;
    boss = layer->boss;
    addChild(layer);
}

void FightLayer::turnOffSoundSmooth() {
    musicVolume -= 0.05f;
    if (musicVolume <= 0) {
        unschedule(&FightLayer::turnOffSoundSmooth);
        gameSound().stopPlayMusic();
    }
    // Once the music has stopped, the volume goes back to full, or the next track would be silent.
    gameSound().setBackMusicVolume(musicVolume > 0 ? musicVolume : 1);
}

void FightLayer::warningStart() {
    logInfo("warning start===========================================================================");
    // The guns stay silent until warningEnd. A boss's change works the same way, with
    // bossEndChange to start them again.
    heroPlane->stopShootBullet();
}

void FightLayer::warningEnd() {
    logInfo("warning end===========================================================================");
    heroPlane->startShootBullet();
}

void FightLayer::bossStartChange() {
    heroPlane->stopShootBullet();
}

void FightLayer::bossEndChange() {
    heroPlane->startShootBullet();
}

void FightLayer::bossDie() {
    const int hard = userDataManager().getCurrentHard();
    // Difficulty 1 counts at index 0 and difficulty 2 at index 1. After three kills nothing more
    // is counted or saved.
    if ((hard == 1 || hard == 2) && userData().bossKills[hard - 1] < MostBossKills) {
        ++userData().bossKills[hard - 1];
        userDataManager().saveUserData();
    }
    boss = nullptr;
    bossPending = false;
}

void FightLayer::guideSkill() {
    heroPlane->stopShootBullet();
    // The guide can reach this step while no boss is present.
    if (boss)
        boss->pauseAll();
}

void FightLayer::guideSkillOver() {
    heroPlane->resume();
    if (boss)
        boss->resumeAll();
}

void FightLayer::enemyOver() {
    // Repeated, because enemies, a boss or the fighter's death may still stand in the way when the
    // event comes.
    schedule(&FightLayer::checkGameWin, 0.2f);
}

void FightLayer::checkGameWin() {
    // A dead fighter only delays the victory: the check keeps running, so it can still pass after
    // a revive.
    if (boss || bossPending || heroPlane->dead || !enemyLayer->liveEnemies.empty())
        return;
    // The loop ends only because removeBullet takes the bullet out of this same list.
    while (!enemyLayer->liveEnemyBullets.empty())
        enemyLayer->removeBullet(enemyLayer->liveEnemyBullets.back());
    stopListening();
    enemyLayer->setItemDetected();
    // Each check unschedules itself before it starts the next stage, so the victory sequence runs
    // once.
    unschedule(&FightLayer::checkGameWin);
    schedule(&FightLayer::checkGetItemOver);
    post(event::ForbiddenSkillBtn);
}

void FightLayer::checkGetItemOver() {
    // The victory waits here for as long as the enemy layer still counts pick-ups.
    if (enemyLayer->getItemNum() != 0)
        return;
    unschedule(&FightLayer::checkGetItemOver);
    showGameWinEffect();
    heroPlane->stopShootBullet();
}

void FightLayer::showGameWinEffect() {
    playEffect("sound/win_sprint.mp3");
    // The tag lets moveHeroPlaneOut find the banner and remove it.
    auto* banner = add<Skeleton>({.at = {DesignWidth / 2, 0.75f * visibleSize().height}, .tag = WinEffectTag},
                                 "spine/game_win.json", "spine/game_over_effect.atlas");
    banner->setSkin(languageSkin());
    banner->play("animation").onComplete([this] { gameWinEffectOver(); });
}

void FightLayer::gameWinEffectOver() {
    playEffect("sound/game_win.mp3");
    run(wait(0.1f), [this] { moveHeroPlaneOut(); });
}

void FightLayer::moveHeroPlaneOut() {
    heroPlane->stopShootBullet();
    removeChildByTag(WinEffectTag);
    // The fighter ends 250 units above the visible top wherever it starts, and the time follows
    // from the distance to keep the speed even. From y = 200 in a height of 1150 it climbs 1200
    // units in 1.5 s.
    const float climb = visibleSize().height + 250 - heroPlane->getY();
    heroPlane->run(moveBy(climb / FlyOutSpeed, {0, climb}), [this] {
        if (g_GameInfo.mode == CampaignMode)
            add<GameWinLayer>();
        else
            rewardBossChallenge();
    });
}

void FightLayer::rewardBossChallenge() {
    const int bossId = readScriptBoss(numbered("data/bossLv_%d.csv", g_GameInfo.level));
    runningScene()->add<RewardNode>({}, RewardNode::DiamondsId, BossInfoManager::getInstance().getBossReward_2(bossId));
    // The reward above is given for each win, but progress is saved only when this level is beyond
    // the furthest one completed.
    if (g_GameInfo.level > userDataManager().getBossComLevel()) {
        userDataManager().setBossComLevel(g_GameInfo.level);
        userDataManager().saveUserData();
    }
}

void FightLayer::showGameOverEffect() {
    add<Skeleton>({.at = {DesignWidth / 2, DesignHeight / 2}}, "spine/game_over.json", "spine/game_over.atlas")
        ->play("animation")
        .onComplete([this] { gameOverEffectOver(); });
}

void FightLayer::gameOverEffectOver() {
    // A lost battle goes to the level selection 0.2 s after its animation, with nothing rewarded
    // or saved on this path.
    run(wait(0.2f), [] { director().replaceScene(create<ChooseLevelScene>()); });
}

} // namespace belmivo
