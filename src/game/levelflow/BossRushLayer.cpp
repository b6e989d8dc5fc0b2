/*
 * Reads the parade's turns from a table and plays them one by one until the level choice replaces
 * the scene. Two bosses are kept ready, the one in front and a hidden one to its right. showBoss
 * waits out the front boss's time, changeBoss sends it off while the other swings in, and arrive
 * advances the index and starts the next round. After the last boss the scene changes by itself.
 */
#include "game/levelflow/BossRushLayer.h"

#include "game/foundation/BossInfoManager.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"

namespace belmivo {
namespace {

constexpr std::string_view ParadeTable = "data/boss_rush_info.csv";
enum Column { BossColumn, ShowTimeColumn, UpperEffectColumn, MoveTimeColumn, NextDelayColumn, NextMoveTimeColumn };

enum Tag { TopBarTag = 100, NamePlateTag = 103, BriefingTag = 106 };
constexpr int NameTextTag = 100; ///< in the name plate
constexpr int BriefingLines = 3; ///< tagged from 1

constexpr std::size_t SlidingBosses = 5; ///< the later ones fly
constexpr float DistantOpacity = 170;
constexpr float SwingRate = 0.1f; ///< of the ease between the front and the screen's edge

/// Whether this is the first parade of the save, which it then records.
bool takeFirstShow() {
    // Clears the flag and saves at once, so the answer is true for one call in the life of a save.
    // A second call in the same parade gives false.
    if (!userDataManager().isFirstShowBossRush())
        return false;
    userDataManager().setIsFirstShowBossRush(false);
    userDataManager().saveUserData();
    return true;
}

} // namespace

void BossRushLayer::init() {
    GameUIHelp::addMask(this);
    initBossRushInfo();
    add<Sprite>({.at = visibleSize().at(0.5f, 0), .anchor = {0.5f, 0}}, "bg/boss_rush_bg.jpg");
    createSkipButton();
    creatMainUI();
    // The first parade hides the button until the last boss has had its time; later ones can be
    // skipped from the start.
    skipButton->setVisible(!takeFirstShow());
}

void BossRushLayer::initBossRushInfo() {
    const CSVParser::Csv& table = loadTable(ParadeTable);
    // Starts at 1 because row 0 holds no turn, so turns[0] comes from table row 1.
    for (std::size_t index = 1; index < table.size(); ++index) {
        const CSVParser::Row& row = table[index];
        turns.push_back({.bossId = GameSkeletonCache::readBossType(row, BossColumn),
                         .showTime = row.floatAt(ShowTimeColumn),
                         .playsUpperEffect = row.intAt(UpperEffectColumn) != 0,
                         .moveTime = row.floatAt(MoveTimeColumn),
                         .nextDelay = row.floatAt(NextDelayColumn),
                         .nextMoveTime = row.floatAt(NextMoveTimeColumn)});
    }
    // The set-up places turns[0] in front and turns[1] in waiting, so a shorter table would be
    // read past its end.
    if (turns.size() < 2)
        throw DataError(ParadeTable, "a parade needs at least two bosses");
    addSheet("boss_rush_effect.plist");
}

void BossRushLayer::createSkipButton() {
    addSheet("common.plist");
    skipButton = add<Button>({.at = {visibleSize().width / 2, 200}}, "common/nor_btn.png");
    Label* title = skipButton->getTitleLabel();
    title->setFont("bmfont/game_3.ttf");
    title->setFontSize(40);
    title->setText(localized(TextDictionary, "btn_text_7"));
    onSpringyRelease(skipButton, PressSound::Click, [this] { clickConBtn(); });
}

void BossRushLayer::creatMainUI() {
    const float height = visibleSize().height;
    root = add<Layout>({.at = {columnOffset(), 0}}, "boss_rush_layer.csb");
    root->child(TopBarTag)->setY(height);
    Node* namePlate = root->child(NamePlateTag);
    namePlate->setY(height - 110);
    nameText = namePlate->child<Label>(NameTextTag);

    Node* briefing = root->child(BriefingTag);
    // Sits midway between the screen's centre and the skip button, less 30, so createSkipButton
    // must have run. At a height of 1280 this is (640 + 200) / 2 - 30 = 390.
    briefing->setY((height / 2 + skipButton->getY()) / 2 - 30);
    for (int line = 1; line <= BriefingLines; ++line)
        briefing->child<Label>(line)->setText(localized(UiTextDictionary, "boss_rush_text_%d", line));

    GameSkeletonCache& skeletons = GameSkeletonCache::getInstance();
    // This effect is a child of root, which is already shifted by columnOffset, so it uses the
    // design width. The upper one hangs on the layer itself and uses the screen's width; both land
    // on the screen's centre.
    lowerEffect = root->add<Skeleton>({.at = {DesignWidth / 2, height / 2}}, skeletons.getBossRushEffectDown());
    lowerEffect->loop("again");
    upperEffect = add<Skeleton>({.at = {visibleSize().width / 2, height / 2}, .z = 9, .visible = false},
                                skeletons.getBossRushEffectUp());
    upperEffect->setOpacity(100);

    // The order of these two calls sets the order in bossNodes: front boss first, waiting boss
    // last.
    addBoss(0, {.at = visibleSize().at(0.5f, 0.6f)});
    addWaitingBoss();
    showBoss();
}

void BossRushLayer::addBoss(std::size_t turn, const Placing& placing) {
    const SkeletonData& data = GameSkeletonCache::getInstance().getBossSkeletonOfType(turns[turn].bossId);
    bossNodes.emplace_back(add<Skeleton>(placing, data));
}

void BossRushLayer::addWaitingBoss() {
    addBoss(current + 1, {.at = visibleSize().at(1, 0.7f) - Vec2{100, 0}, .visible = false});
}

void BossRushLayer::showBoss() {
    if (current < SlidingBosses)
        bossNodes.front()->play("boss_slide");
    else
        bossNodes.front()->loop("fly");
    nameText->setText(BossInfoManager::getInstance().getBossName(turns[current].bossId));

    const Action stay = wait(turns[current].showTime);
    // The last boss has no successor to change to. The skip button appears after his show time,
    // and two seconds later the scene moves on without a tap.
    if (isLastBoss())
        run(
            stay, [this] { skipButton->setVisible(true); }, wait(2), clickBtn);
    else
        run(stay, [this] { changeBoss(); });
}

/// The bosses ride a carousel: each comes from far right, swings through the front, and recedes to the far left.
void BossRushLayer::changeBoss() {
    // The exit time is split 60 to 40: a moveTime of 2 gives 1.2 s to reach the left edge and 0.8
    // s to recede.
    const float swing = 0.6f * turns[current].moveTime;
    const float recede = 0.4f * turns[current].moveTime;
    // The waiting boss was added last, so the one before it is the boss in front. This needs two
    // entries, which addWaitingBoss provides ahead of each change.
    Skeleton* leaving = bossNodes[bossNodes.size() - 2];
    leaving->run(
        spawn(easeIn(moveTo(swing, visibleSize().at(0, 0.65f)), SwingRate), fadeTo(swing, DistantOpacity),
              scaleTo(swing, 0.7f)),
        spawn(moveTo(recede, visibleSize().at(0, 0.7f) + Vec2{100, 0}), scaleTo(recede, 0.5f)),
        [this, leaving] { std::erase(bossNodes, leaving); }, removeSelf());

    // The leaving boss drops out of bossNodes after moveTime, and the next arrives after nextDelay
    // + 0.4 * nextMoveTime + swing. The table must make the second sum the longer one, because
    // showBoss animates whichever boss is at the front of the queue.
    const Turn& next = turns[current + 1];
    Skeleton* coming = bossNodes.back();
    coming->setScale(0.5f);
    coming->setOpacity(DistantOpacity);
    coming->setVisible(true);
    // The final swing uses the leaving boss's swing time and not the newcomer's own.
    coming->run(
        wait(next.nextDelay), spawn(moveTo(0.4f * next.nextMoveTime, visibleSize().at(1, 0.65f)), scaleTo(swing, 0.7f)),
        spawn(easeIn(moveTo(swing, visibleSize().at(0.5f, 0.6f)), SwingRate), fadeTo(swing, 255), scaleTo(swing, 1)),
        [this] { arrive(); });
}

void BossRushLayer::arrive() {
    // Must come first: showBoss, isLastBoss and addWaitingBoss all read current as the boss who
    // has just arrived.
    ++current;
    showBoss();
    if (turns[current].playsUpperEffect) {
        upperEffect->setVisible(true);
        upperEffect->play("animation");
        if (isLastBoss())
            upperEffect->setOpacity(255);
    }
    // Behind the last boss there is no further turn, and addWaitingBoss would index past the end
    // of turns.
    if (!isLastBoss())
        addWaitingBoss();
}

void BossRushLayer::clickBtn() {
    director().replaceScene(create<ChooseLevelScene>());
}

void BossRushLayer::showBossOver() {
    showEndText();
    takeFirstShow();
    clickBtn();
}

void BossRushLayer::showEndText() {
    // Stops the pending call of changeBoss, which would otherwise look for two bosses in a queue
    // that is emptied below.
    stopAllActions();
    unscheduleAll();
    root->setVisible(false);
    // The queue is emptied first, while the temporary keeps its references until the loop ends, so
    // each boss stays alive during its removal.
    for (Skeleton* boss : std::exchange(bossNodes, {}))
        boss->removeFromParent();
    // Has to follow unscheduleAll, which would cancel it.
    scheduleOnce(&BossRushLayer::gotoChooseLevelScene, 5);
}

} // namespace belmivo
