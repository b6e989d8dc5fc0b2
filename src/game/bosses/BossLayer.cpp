/*
 * Stages the boss's arrival and keeps its health bars. `init` must come first, because
 * `setHeroPlane` and `onEnter` use the boss it makes. Entering the scene hides the boss behind a
 * warning, whose end reveals it and calls `moveDown`. From then on the layer only follows events:
 * `RefreshBar` fills the active bar and `ChangeBar` switches bars.
 */
#include "game/bosses/BossLayer.h"

#include "engine/ui/ui.h"
#include "game/bosses/BossKinds.h"
#include "game/enemies/EnemyTable.h"
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/foundation.h"

namespace belmivo {

void BossLayer::init(int id) {
    enemyId = id;
    initBossID();
    createBoss();
}

void BossLayer::initBossID() {
    typeId = readEnemyStats(enemyId).pictureId;
}

void BossLayer::createBoss() {
    const Ptr<Boss> made = createBossOfType(typeId);
    if (!made)
        throw DataError("data/enemy.csv", fmt::format("the row {} names the unknown boss {}", enemyId, typeId));
    boss = made;
    // Both ids are set before `addChild`, so they are in place when the boss enters the scene.
    boss->typeId = typeId;
    boss->enemyId = enemyId;
    addChild(boss);
}

void BossLayer::setHeroPlane(Node* heroPlane) {
    boss->heroPlane = heroPlane;
}

float BossLayer::getFixHeight(int y) {
    // On a screen 1400 high, 1000 becomes 1400 - (1280 - 1000) = 1120.
    return fixHeight(y);
}

void BossLayer::onEnter() {
    playWarning();
    observe(event::RefreshBar, &BossLayer::onEvent);
    observe(event::ChangeBar, &BossLayer::onChange);
}

void BossLayer::playWarning() {
    boss->setVisible(false);
    post(event::WarningStart);
    playEffect("sound/boss_appear.mp3");

    auto* glow =
        runningScene()->add<ImageView>({.at = visibleSize().center()}, "fight_menu_layer/warning.png", Vec2{40, 40});
    glow->setContentSize(visibleSize());
    glow->setGlobalZ(100);
    glow->run(forever(fadeOut(0.5f), fadeIn(0.5f)));

    // The layer is shifted with the play field, whose middle is the screen's.
    auto* banner = add<Skeleton>({.at = {DesignWidth / 2, visibleSize().height * 0.7f}},
                                 GameSkeletonCache::getInstance().getWarningSkeletonData());
    banner->setGlobalZ(101);
    banner->setSkin(languageSkin());
    banner->loop("animation").onComplete([this, banner, glow] {
        post(event::WarningEnd);
        gameSound().playMusic("sound/boss_bg.mp3");
        boss->setVisible(true);
        boss->moveDown();
        // The delay keeps the banner from being removed inside its own animation's callback.
        run(wait(0.1f), [banner, glow] {
            banner->removeFromParent();
            glow->removeFromParent();
        });
    });
}

void BossLayer::createHpProgress() {
    addSheet("boss_bullet.plist");
    barBackground = add<Sprite>({.at = {360, belowTop(120)}}, "boss_bullet/progress_bg.png");
    redBar = add<LoadingBar>({.at = {360, belowTop(131)}}, "boss_bullet/progress_red.png");
    blueBar = add<LoadingBar>({.at = {360, belowTop(131)}}, "boss_bullet/progress_blue.png");
    activeBar = blueBar;
    barBackground->add<Label>({.at = {15, 30}, .anchor = {0, 0.5f}},
                              BossInfoManager::getInstance().getBossName(typeId));
}

void BossLayer::onEvent(int percent) {
    // The bars are made by the first report, and `activeBar` doubles as the sign that they exist.
    if (!activeBar)
        createHpProgress();
    activeBar->setPercent(static_cast<float>(percent));
}

void BossLayer::onChange(int change) {
    // A change that comes before any report has no bars to switch.
    if (!blueBar)
        return;
    if (change == SecondPhaseBegan) {
        activeBar->setVisible(false);
        activeBar = redBar;
    } else if (change == BossDied) {
        // `redBar` is left alone here; the refresh that `Boss::setHarm` posts after the death sets
        // it to 0.
        blueBar->setVisible(false);
        barBackground->setVisible(false);
    }
}

} // namespace belmivo
