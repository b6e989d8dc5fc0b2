/*
 * Compares the state of the game with a set of rules at each look and throws on the first one
 * broken. A look lists the known screens in the node tree, sums up the state as a text, and then
 * checks the save, the screens, the sound and the drawn vertices. Dead ends are found by time: one
 * clock restarts when the text changes, the other when the scene does. The results of one look are
 * kept for the next, which needs them to tell a new screen from one that has stayed.
 */
#include "monkey/Watch.h"

#include "engine/platform/DrawList.h"
#include "game/battle/FightLayer.h"
#include "game/battle/GameOverLayer.h"
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/battle/PauseLayer.h"
#include "game/bosses/BossLayer.h"
#include "game/foundation/LoadingScene.h"
#include "game/levelflow/BossChanglleLayer.h"
#include "game/levelflow/BossPreviewLayer.h"
#include "game/levelflow/BossRushLayer.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "game/levelflow/HomeLayer.h"
#include "game/levelflow/PrepareLayer.h"
#include "game/meta/AchievementLayer.h"
#include "game/meta/EquipmentLayer.h"
#include "game/meta/EquipmentRules.h"
#include "game/meta/EquipmentUpgradLayer.h"
#include "game/meta/ExplainLayer.h"
#include "game/meta/FortuneWheelLayer.h"
#include "game/meta/ItemBox.h"
#include "game/meta/RewardNode.h"
#include "game/meta/SettingLayer.h"
#include "game/meta/UnlockEqumentTipLayer.h"
#include "game/meta/UpgradeEqumentStarLayer.h"

#include <fmt/format.h>

#include <typeindex>

namespace playtest {
namespace {

using namespace belmivo;
using namespace support;

// In seconds. They are long, because the monkey finds its way by luck.
constexpr float LongestStandstill = 180;
// Catches what LongestStandstill cannot: a state that keeps changing, such as a score that grows,
// in a scene that is never left.
constexpr float LongestScene = 1200;

// Looked up by the exact type of a node, so a class derived from one of these needs its own entry.
// The names are also what Rivals and the visit counts go by, and must be spelt alike there.
const std::map<std::type_index, std::string_view> Screens{
    {typeid(LoadingLayer), "loading"},
    {typeid(HomeLayer), "home"},
    {typeid(BossRushLayer), "boss parade"},
    {typeid(ChooseLevelLayer), "map"},
    {typeid(BossChanglleLayer), "boss list"},
    {typeid(BossPreviewLayer), "boss preview"},
    {typeid(PrepareLayer), "preparation"},
    {typeid(EquipmentLayer), "equipment"},
    {typeid(UnlockEqumentTipLayer), "unlock"},
    {typeid(UpgradeEqumentStarLayer), "star upgrade"},
    {typeid(EquipmentUpgradLayer), "upgrades"},
    {typeid(AchievementLayer), "achievements"},
    {typeid(FortuneWheelLayer), "wheel"},
    {typeid(ExplainLayer), "explanation"},
    {typeid(SettingLayer), "settings"},
    {typeid(ItemBox), "item"},
    {typeid(RewardNode), "reward"},
    {typeid(GuideLayer), "tutorial"},
    {typeid(FightLayer), "battle"},
    {typeid(BossLayer), "boss"},
    {typeid(PauseLayer), "pause"},
    {typeid(BuySkillLayer), "bomb offer"},
    {typeid(RelifeLayer), "revive offer"},
    {typeid(GameWinLayer), "victory"},
    {typeid(GameOverLayer), "defeat"},
};

/// At most one of each group may be up.
const std::vector<std::string_view> Rivals[]{
    {"preparation", "boss preview", "upgrades", "achievements", "wheel", "settings"},
    {"victory", "defeat", "revive offer"},
};

// The text is copied into the exception, so a caller may pass a temporary string.
void require(bool holds, std::string_view fault) {
    if (!holds)
        throw std::runtime_error(std::string(fault));
}

} // namespace

// noteScreens() goes first because the later steps read its list. checkProgress() stores the new
// situation before anything is required, so that a fault is reported with the state in which it
// was found.
void Watch::look() {
    noteScreens();
    checkProgress();
    require(host_.problems.empty(), "the game complained");
    checkSave();
    checkScreen();
}

void Watch::noteScreens() {
    const auto before = std::exchange(screens_, {});
    for (const Node* node : findAll()) {
        const auto screen = Screens.find(typeid(*node));
        if (screen == Screens.end())
            continue;
        screens_.push_back(screen->second);
        // Adds one only when the screen was absent at the last look: a map that stays up for ten
        // looks is one visit.
        visits_[screen->second] += std::ranges::count(before, screen->second) == 0;
    }
}

void Watch::checkProgress() {
    const auto* guide = findNode<GuideLayer>();
    const Vec2 hole = guide ? guide->getHole().value_or(Vec2{}) : Vec2{};
    // Whatever shall count as progress must be in this text. Animations and moving nodes are not,
    // or a stuck screen would seem alive.
    const std::string now = fmt::format("{}; mode {}, level {}, score {}; tutorial step {}, hole at {},{}{}",
                                        fmt::join(screens_, ", "), g_GameInfo.mode, g_GameInfo.level, g_GameInfo.score,
                                        userData().guideStep, hole.x, hole.y, director().isPaused() ? "; paused" : "");
    // The exchange stands first so that the text is stored in every case. An empty `scene_`, as
    // noteLaunch() leaves it, restarts the clock even when the text is the same; this must be read
    // before `scene_` is set below.
    if (std::exchange(situation_, now) != now || !scene_)
        situationSince_ = host_.ticks();
    if (scene_.get() != runningScene()) {
        scene_ = runningScene();
        sceneSince_ = host_.ticks();
    }
    require(secondsSince(situationSince_) < LongestStandstill, "dead end: no touch changes anything");
    require(secondsInScene() < LongestScene, "dead end: no touch leads out of the scene");
}

void Watch::checkSave() const {
    host_.readSave();
    // Writes the live data out and parses it again, so that the checks made on loading also judge
    // what the game holds now.
    const auto faults = parseUserData(toBytes(userData()), {}).faults;
    require(faults.empty(), fmt::format("out of range: {}", fmt::join(faults, ", ")));
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        const int id = wornId(userData(), kind);
        // Two ids need no ownership: 0, and the default armour.
        require(id == 0 || id == DefaultArmouredId || userDataManager().hasEqument(id), "a worn piece is not owned");
    }
}

void Watch::checkScreen() const {
    // A screen counts itself, so 1 is the normal result.
    for (const std::string_view screen : screens_)
        require(std::ranges::count(screens_, screen) == 1, fmt::format("two of the same screen: {}", screen));
    const auto isUp = [this](std::string_view screen) { return std::ranges::count(screens_, screen) > 0; };
    for (const auto& rivals : Rivals)
        require(std::ranges::count_if(rivals, isUp) <= 1, "two screens that exclude each other");
    require(!director().isPaused() || findNode<BattleDialog>(), "the game stands still with no dialog up");
    require(userData().soundOn || host_.sounds.musicState != RecordedAudio::Playing, "music with the sound off");
    // One test covers both coordinates: if either is infinite or not a number, so is the sum.
    for (const Vertex& vertex : host_.frame().vertices)
        require(std::isfinite(vertex.position.x + vertex.position.y), "something is drawn nowhere");
}

} // namespace playtest
