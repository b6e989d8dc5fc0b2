/*
 * Builds the campaign map from a layout: normal, boss and special levels, chapter names, and the
 * chevron lanes that join them. Colours, pictures and badges are fixed at set-up from the saved
 * progress, while each tap checks the progress again. Campaign taps meet in chooseLevel, which
 * opens a preview for a locked level; a special level short of stars shows a tip instead.
 * Otherwise the level goes into g_GameInfo, the strength is derived from it, and the preparation
 * pop-up opens.
 */
#include "game/levelflow/ChooseLevelLayer.h"

#include "engine/graphics/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/BossPreviewLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/PrepareLayer.h"
#include "game/meta/TipLayer.h"

namespace belmivo {

namespace {

constexpr int BackgroundCount = 10;
constexpr int ChapterCount = CampaignLevelCount / LevelsPerChapter;
constexpr int SpecialLevelRowShift = 10;

constexpr Color TravelledRoute{96, 234, 255};
constexpr Color OpenBranch{255, 213, 94};
constexpr Color ClosedRoute{104, 130, 186};

// Depends on the current difficulty through getCompleteLevel. With 7 levels complete, 7 is won, 8
// is next and 9 is locked.
LevelState stateOf(int level) {
    const int next = userDataManager().getCompleteLevel() + 1;
    return level < next ? LevelState::Won : level == next ? LevelState::Next : LevelState::Locked;
}

int starsNeeded(int specialIndex) {
    // The table is flat, with one run of SpecialLevelCount entries per difficulty. On difficulty
    // 1, index 2 reads entry SpecialLevelCount + 2.
    return specialLvStar.at(userData().currentHard * SpecialLevelCount + specialIndex);
}

void addStars(Sprite* node, int level) {
    // A level without stars gets no badge at all, so the picture number starts at 1.
    if (const int stars = userDataManager().getLevelStar(level); stars > 0)
        node->add<Sprite>({.at = node->getContentSize().at(0.5f, 0)},
                          numbered("choose_level_layer/nor_star_%d.png", stars));
}

/// Lays chevrons, evenly spaced and under the nodes, along a cubic curve.
void addLane(Node* map, Vec2 from, const Bezier& curve, Color color) {
    constexpr int Samples = 200;
    constexpr float Spacing = 27;
    Vec2 previous = from;
    float sinceLast = 0;
    for (int sample = 1; sample <= Samples; ++sample) {
        const float t = static_cast<float>(sample) / Samples;
        const Vec2 middle = mix(curve.control1, curve.control2, t);
        // De Casteljau's construction: repeated mixing of the four points gives the curve's point
        // at t. The mix of the two control points is needed on both sides, so it is computed once
        // above.
        const Vec2 at =
            mix(mix(mix(from, curve.control1, t), middle, t), mix(middle, mix(curve.control2, curve.end, t), t), t);
        // Equal steps of t are not equal distances, so the spacing is measured along the short
        // chords between samples.
        sinceLast += at.distance(previous);
        // Places at most one chevron per sample, so the even spacing holds as long as the samples
        // lie less than 27 apart.
        if (sinceLast >= Spacing) {
            // Carries the overshoot on instead of starting from 0: a chevron laid at 28.5 leaves
            // 1.5 towards the next, so the errors do not add up.
            sinceLast -= Spacing;
            // A direction of 90 degrees leaves the picture unrotated, and one of 0 degrees turns
            // it by 90.
            map->add<Sprite>({.at = at, .z = -1, .rotation = 90 - (at - previous).degrees()},
                             "choose_level_layer/path_dot.png")
                ->setColor(color);
        }
        previous = at;
    }
}

} // namespace

void ChooseLevelLayer::init() {
    for (int i = 0; i < BackgroundCount; ++i)
        add<Sprite>({.at = {visibleSize().width / 2, i * DesignHeight}, .anchor = {0.5f, 0}}, "bg/level_bg.jpg");
    root = add<Layout>({.at = {columnOffset(), 0}}, "choose_level_layer.csb");

    for (int level = 1; level <= CampaignLevelCount; ++level) {
        // The last level of each chapter is its boss level, and the node's tag is the level
        // number.
        if (level % LevelsPerChapter == 0)
            initBossLevelNode(root->child<Sprite>(level), level);
        else
            initNormalLevelNode(root->child<Sprite>(level), level);
    }
    for (int index = 0; index < SpecialLevelCount; ++index)
        initSpecialLevelNode(root->child<Sprite>(FirstSpecialLevel + index), index);
    for (int chapter = 1; chapter <= ChapterCount; ++chapter)
        initChapterName(chapter);
    addRoute();
    initLevelLayerPosition();
}

void ChooseLevelLayer::initNormalLevelNode(Sprite* node, int level) {
    const Vec2 face = node->getContentSize().center() - Vec2{0, 15};
    if (stateOf(level) == LevelState::Next) {
        node->add<Particles>({.at = face}, "particles/level_effect.plist", Particles::Relative);
        auto* effect =
            node->add<Skeleton>({.at = face}, "spine/level_node_effect.json", "spine/level_node_effect.atlas");
        effect->setSkin("normal");
        effect->loop("animation");
    } else if (stateOf(level) == LevelState::Locked) {
        // The remainder cannot be 0 here, because init sends multiples of LevelsPerChapter to
        // initBossLevelNode. The pictures therefore run from 1 to LevelsPerChapter - 1.
        node->setPicture(numbered("choose_level_layer/nor_uppass_%d.png", level % LevelsPerChapter));
    }
    node->add<Label>({.at = face}, numbered("%d", level), "bmfont/game_2.ttf", 50);
    addStars(node, level);
    // Locked nodes listen as well, since a tap on them opens the boss preview.
    onTouchEnd(node, [this, node](const Touch& touch) { clickNormalLevelNode(touch, node); });
}

void ChooseLevelLayer::initBossLevelNode(Sprite* node, int level) {
    dressBossNode(node, stateOf(level));
    addStars(node, level);
    onTouchEnd(node, [this, node](const Touch& touch) { clickBossLevelNode(touch, node); });
}

void ChooseLevelLayer::initSpecialLevelNode(Sprite* node, int index) {
    const int need = starsNeeded(index);
    const int total = userDataManager().getAllLevelStarNum();
    // The count stops at the need: 50 stars against a need of 45 read as 45/45.
    node->child<Label>(StarCountTag)->setText(numbered("%d/%d", std::min(total, need), need));
    if (total < need) {
        setSpriteGray(node);
    } else if (userData().specialCleared[userData().currentHard][index]) {
        const Vec2 center = node->getContentSize().center();
        node->add<Sprite>({.at = center, .z = -1}, "choose_level_layer/sp_effect.png");
        node->add<Sprite>({.at = center}, "effect/sp_node_effect_0.png")
            ->run(repeatForever(GameUIHelp::getAnimation("effect/sp_node_effect_%d.png", 8)));
    }
    addBranch(node, total >= need);
    // A grey node listens too; the handler compares the stars again and answers with a tip.
    onTouchEnd(node, [this, node](const Touch& touch) { clickSpecialLevelNode(touch, node); });
}

void ChooseLevelLayer::initUltimateBossNode() {
    constexpr int UltimateBossLevel = 36;
    if (stateOf(UltimateBossLevel) == LevelState::Locked)
        return;
    Node* node = root->child(UltimateBossLevel);
    node->setVisible(false);
    add<Skeleton>({.at = root->getPosition() + node->getPosition()}, "spine/ultimate_boss.json",
                  "spine/ultimate_boss.atlas")
        ->loop("idle");
    node->stopListening();
    onTouchEnd(node, [this, node](const Touch& touch) { clickBossLevelNode(touch, node); });
}

void ChooseLevelLayer::initChapterName(int chapter) {
    auto* name = root->child<Label>(ChapterNameTags + chapter);
    name->setText(localized(TestDictionary, "chapter_name_[%d]", chapter));
    // The frame is a child of the layer and not of root, so root's position has to be added to
    // that of the name.
    add<Sprite>({.at = root->getPosition() + name->getPosition() - Vec2{0, 20}, .anchor = {0, 0.5f}},
                "choose_level_layer/chapter_frame.png");
}

// A smooth curve through all the levels, lit as far as the next one to play.
void ChooseLevelLayer::addRoute() {
    // The clamp serves heading, which asks for a neighbour on each side: level 0 becomes level 1,
    // and one past the end becomes the last level.
    const auto stop = [this](int level) {
        return root->child(std::clamp(level, 1, CampaignLevelCount))->getPosition();
    };
    // A fifth of the way between the two neighbours: if they lie 300 apart, the handle is 60 long.
    // The lanes before and after a level use the same heading there, so they join without a kink.
    const auto heading = [&](int level) { return (stop(level + 1) - stop(level - 1)) / 5; };
    for (int level = 2; level <= CampaignLevelCount; ++level) {
        const Vec2 from = stop(level - 1);
        // The colour follows the level at which the lane ends, so the lane into the next level is
        // lit and the one beyond it is not.
        addLane(root, from, {from + heading(level - 1), stop(level) - heading(level), stop(level)},
                stateOf(level) == LevelState::Locked ? ClosedRoute : TravelledRoute);
    }
}

// A special level hangs on the campaign level nearest to it.
void ChooseLevelLayer::addBranch(const Node* specialNode, bool open) {
    const Vec2 end = specialNode->getPosition();
    Vec2 from = root->child(1)->getPosition();
    for (int level = 2; level <= CampaignLevelCount; ++level) {
        // The strict comparison keeps the lower level when two are equally near.
        if (const Vec2 at = root->child(level)->getPosition(); at.distance(end) < from.distance(end))
            from = at;
    }
    // With its control points on its ends the curve is a straight line. The samples crowd together
    // near both ends, but addLane measures distance, so the chevrons stay even.
    addLane(root, from, {from, end, end}, open ? OpenBranch : ClosedRoute);
}

void ChooseLevelLayer::initLevelLayerPosition() {
    // Kept per difficulty; a value below 1 names no level, and the map then stays where it is.
    if (const int level = userData().lastChosenLevel[userData().currentHard]; level >= 1)
        scrollToNode(this, root->child(level), ChooseLevelScene::MapScrollLimit);
}

void ChooseLevelLayer::clickNormalLevelNode(const Touch& touch, const Node* node) {
    if (tapsNormalNode(touch, node))
        chooseLevel(node->getTag());
}

void ChooseLevelLayer::clickBossLevelNode(const Touch& touch, const Node* node) {
    if (tapsBossNode(touch, node))
        chooseLevel(node->getTag());
}

void ChooseLevelLayer::chooseLevel(int level) {
    playEffect("sound/choose_level.mp3");
    // Returns before g_GameInfo is touched, so a look at a locked level does not change the chosen
    // one.
    if (stateOf(level) == LevelState::Locked) {
        getParent()->add<BossPreviewLayer>({.z = ChooseLevelScene::LevelPopupZ}, level);
        return;
    }
    // Must precede setLevelInfo, which reads the level from g_GameInfo.
    g_GameInfo.level = level;
    setLevelInfo();
    getParent()->add<PrepareLayer>({.z = ChooseLevelScene::LevelPopupZ});
}

void ChooseLevelLayer::clickSpecialLevelNode(const Touch& touch, const Node* node) {
    if (!tapsSpecialNode(touch, node))
        return;
    const int level = node->getTag();
    playEffect("sound/choose_level.mp3");
    logInfo("click level {}", level);

    // The tag counts from FirstSpecialLevel and the star table from 0, hence the subtraction.
    const int need = starsNeeded(level - FirstSpecialLevel);
    if (userDataManager().getAllLevelStarNum() < need) {
        // The localized text is itself the format into which the needed number of stars is put.
        showTip(runningScene(), numbered(localized(TestDictionary, "tip_str[3]"), need), ChooseLevelScene::TipZ);
        return;
    }
    g_GameInfo.level = level;
    setSpecialLevelInfo();
    getParent()->add<PrepareLayer>({.z = ChooseLevelScene::LevelPopupZ});
}

void ChooseLevelLayer::setLevelInfo() {
    g_GameInfo.enemyStrength = strengthFactor(g_GameInfo.level);
}

void ChooseLevelLayer::setSpecialLevelInfo() {
    // Special levels take their strength from a row 10 below their own number: a level numbered 61
    // would use the factor of 51.
    g_GameInfo.enemyStrength = strengthFactor(g_GameInfo.level - SpecialLevelRowShift);
}

Action ChooseLevelLayer::getLevelNodeEffect(int kind) {
    switch (kind) {
    case 1:
        return GameUIHelp::getAnimation("choose_level_effect/level_node_effect_%d.png", 15);
    case 2:
        return GameUIHelp::getAnimation("choose_level_effect/boss_node_effect_%d.png", 15);
    default:
        return GameUIHelp::getAnimation("choose_level_effect/sp_node_effect_%d.png", kind == 3 ? 8 : 0);
    }
}

} // namespace belmivo
