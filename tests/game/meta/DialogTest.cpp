// Reward pop-ups, tips, settings, and the pieces that no screen uses.
#include "MetaFixture.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/HomeScene.h"
#include "game/meta/ItemBox.h"
#include "game/meta/RewardNode.h"
#include "game/meta/SettingLayer.h"
#include "game/meta/SparePopUps.h"
#include "game/meta/TestScene.h"

namespace support {
namespace {

using Dialogs = MetaFixture;

TEST_F(Dialogs, AnItemBoxOnlyShows) {
    // A snapshot of the whole record, compared after the box has closed, shows that nothing was
    // granted.
    const std::string before = toBytes(userData());
    for (const auto& [id, icon] : {std::pair{1, "icon/diamond.png"},
                                   {2, "icon/lottery_icon_2.png"},
                                   {3, "icon/lottery_icon_3.png"},
                                   {2003, "icon/wingman_3.png"}}) {
        EXPECT_TRUE(shows(open<ItemBox>(id, 7).root, ItemBox::IconTag, icon));
        // A tap in the corner must leave the box open, or acceptReward would find no pop-up.
        tap({20, 20});
        acceptReward();
        EXPECT_FALSE(findNode<ItemBox>());
        // A plain truth check keeps the raw bytes out of the failure message.
        EXPECT_TRUE(toBytes(userData()) == before);
    }
}

TEST_F(Dialogs, ARewardIsSavedBeforeItIsAcceptedAndLeadsOn) {
    userData().guideStep = GuideEquip;
    EXPECT_EQ(textOf(open<RewardNode>(2003, 1).root, RewardNode::TextTag), "Rime");
    // Kinds count from 1, the array from 0.
    EXPECT_EQ(readSave().owned[WingmanKind - 1].ownedIds[0], 2003);
    acceptReward();
    EXPECT_THAT(guideCodes, ElementsAre(8));
    EXPECT_FALSE(findNode<ChooseLevelScene>());

    userData().guideStep = GuideDone;
    // With the tutorial done, accepting in this mode leads to the choice of levels. The record
    // starts with 100 diamonds: it holds 400 once the pop-up is open and still 400 after
    // accepting, so the reward is paid once.
    g_GameInfo.mode = BossChallengeMode;
    open<RewardNode>(RewardNode::DiamondsId, 300);
    EXPECT_EQ(readSave().diamonds, 400);
    acceptReward();
    awaitNode<ChooseLevelScene>(0.1f);
    EXPECT_EQ(userData().diamonds, 400);
}

TEST_F(Dialogs, ATipReplacesTheLastLetsTouchesThroughAndFades) {
    auto& dialog = open<SettingLayer>();
    showTip(&dialog, "first");
    runFor(2);
    showTip(&dialog, "second");
    // This is 5.5 s after the first tip but 3.5 s after the second, so the new tip gets its own
    // full time. It is gone about 0.6 s later.
    runFor(3.5f);
    EXPECT_EQ(tip(), "second");
    tap(dialog.root->child(SettingLayer::SoundTag));
    EXPECT_FALSE(userData().soundOn);
    runFor(0.6f);
    EXPECT_THAT(the<TipLayer>().getChildren(), IsEmpty());
}

TEST_F(Dialogs, SettingsSwitchTheMusicAndLeadHome) {
    gameSound().playMusic("sound/home_bg.mp3");
    const Node* root = open<SettingLayer>().root;
    // The sound starts on, so the taps turn it off, on and off again. It is left off for the way
    // home, where the new scene must not start its music.
    for (const bool on : {false, true, false}) {
        tap(root->child(SettingLayer::SoundTag));
        EXPECT_EQ(readSave().soundOn, on);
        EXPECT_EQ(sounds.musicState, on ? RecordedAudio::Playing : RecordedAudio::Paused);
    }
    tap(root->child(SettingLayer::CloseTag));
    EXPECT_FALSE(findNode<SettingLayer>());
    tap(open<SettingLayer>().root->child(SettingLayer::BackTag));
    awaitNode<HomeScene>(0.1f);
    runFor(1);
    EXPECT_NE(sounds.musicState, RecordedAudio::Playing);
}

TEST_F(Dialogs, SparePopUpsGoAway) {
    for (const int tag : {GameMessageBox::CancelTag, GameMessageBox::ConfirmTag}) {
        tap(open<GameMessageBox>().root->child(tag));
        EXPECT_FALSE(findNode<GameMessageBox>());
    }
    // open has already run 0.8 s; after as much again the tip is gone.
    EXPECT_GT(open<NeedMoreMoneyTip>(0).root->getY(), 620);
    runFor(0.8f);
    EXPECT_FALSE(findNode<NeedMoreMoneyTip>());
}

TEST_F(Dialogs, TheTestSceneFiresWithoutPilingUpAndItsBallFalls) {
    auto& bench = showScene<TestScene>();
    runFor(3);
    // The band allows for the bullets in flight at this moment; if they were not removed, their
    // number would soon pass 27.
    EXPECT_THAT(findAll<Sprite>().size(), testing::AllOf(testing::Ge(21u), testing::Le(27u)));
    bench.testRotate();
    EXPECT_THAT(bench.ring[3]->getPosition(), isNear(Vec2{360, 740}));

    bench.add<Ball>({.at = {100, 400}})->scheduleUpdate();
    tick(4);
    EXPECT_EQ(the<Ball>().getY(), 397);
    runFor(0.5f);
    EXPECT_FALSE(findNode<Ball>());
}

} // namespace
} // namespace support
