#include "game/levelflow/ChooseLevelScene.h"

#include "game/battle/GuideLayer.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/BossChanglleLayer.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "game/levelflow/ChooseLevelMenuLayer.h"

namespace belmivo {

namespace {

struct Hint {
    int step;
    int code;
    bool pointsAtMap;
};
constexpr Hint hints[] = {{GuideFirstBattle, FirstLevelCode, true},
                          {GuideReward, RewardDialogueCode, true},
                          {GuideEquip, SecondLevelCode, true},
                          {GuideUpgrade, UpgradeTabCode, false}};

/// The bomb moves the tutorial on before level 1 is won. A player who has left that level since then is guided through
/// it again: its boss is too much for a fighter without the borrowed armour and the bomb.
void repeatUnwonFirstBattle() {
    UserData& data = userData();
    if (data.guideStep != GuideReward || userDataManager().getSimpleComLevel() > 0)
        return;
    data.guideStep = GuideFirstBattle;
    data.skillNum = std::max(data.skillNum, 1);
    userDataManager().saveUserData();
}

} // namespace

void ChooseLevelScene::init() {
    addRes();
    resetGameInfo();
    resetNotifications();
    observe(event::ChooseLevelMenuShowOver, &ChooseLevelScene::chooseLevelMenuShowOver);
    observe(event::CheckGuide, &ChooseLevelScene::checkGuide);
    gameSound().playMusic("sound/home_bg.mp3");

    createGuide();
    if (g_GameInfo.mode == CampaignMode)
        mapLayer = add<ChooseLevelLayer>({.z = ListZ});
    else
        bossListLayer = add<BossChanglleLayer>({.z = ListZ});
    listen({.moved = [this](const Touch& touch) { moveLevelLayer(touch); }});
    menuLayer = add<ChooseLevelMenuLayer>({.z = MenuZ});
}

void ChooseLevelScene::addRes() {
    for (const auto sheet : {"equipment_upgrad_layer.plist", "equment_layer.plist", "icon.plist", "common.plist",
                             "choose_level_layer.plist", "fortune_wheel_layer.plist", "prepare_layer.plist",
                             "upgrad_effect_1.plist", "flame.plist", "bullet.plist", "guide.plist", "sdk_layer.plist"})
        addSheet(sheet);
}

void ChooseLevelScene::resetGameInfo() {
    g_GameInfo.level = 0;
    g_GameInfo.battleDiamonds = 0;
    g_GameInfo.score = 0;
    g_GameInfo.enemiesProduced = 0;
    g_GameInfo.enemiesKilled = 0;
    g_GameInfo.guideShowing = false;
}

void ChooseLevelScene::createGuide() {
    repeatUnwonFirstBattle();
    if (userData().guideStep < GuideDone)
        add<GuideLayer>({.z = GuideZ});
}

void ChooseLevelScene::chooseLevelMenuShowOver() {
    checkGuide();
}

// A hint lets touches through at one place only, so what it points at has to be there. A quick player may have opened
// a pop-up or scrolled the map while the menu was moving in.
void ChooseLevelScene::checkGuide() {
    const auto hint = std::ranges::find(hints, userData().guideStep, &Hint::step);
    if (hint == std::end(hints) || isCovered())
        return;
    if (hint->pointsAtMap) {
        if (!mapLayer)
            return;
        mapLayer->setY(0);
    }
    post(event::UpdateGuide, hint->code);
}

bool ChooseLevelScene::isCovered() const {
    return menuLayer->hasOpenScreen() || std::ranges::any_of(getChildren(), [](const Node* child) {
               return child->getZOrder() == SettingsZ || child->getZOrder() == LevelPopupZ;
           });
}

void ChooseLevelScene::moveLevelLayer(const Touch& touch) {
    if (g_GameInfo.guideShowing)
        return;
    Node* list = mapLayer ? static_cast<Node*>(mapLayer) : bossListLayer;
    list->setY(std::clamp(list->getY() + touch.delta().y, mapLayer ? MapScrollLimit : BossListScrollLimit, 0.0f));
}

void ChooseLevelScene::changeLevelHard() {
    mapLayer->removeFromParent();
    mapLayer = add<ChooseLevelLayer>({.z = ListZ});
}

} // namespace belmivo
