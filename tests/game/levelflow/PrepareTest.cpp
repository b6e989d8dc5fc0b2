/*
 * Checks the preparation screen: its header and texts, the equipment slots, the combat power and
 * the start of a battle, and then the preview pages on which fighters fire and change form.
 * Preparation opens the map and taps a level, so the screen is reached as a player reaches it.
 * Preview does this before each of its tests and reads pages, panels and animations while time
 * runs. Changes to what is worn go into the record and are announced by an event, which the open
 * screen answers.
 */
#include "LevelFlowFixture.h"
#include "game/battle/FightScene.h"
#include "game/levelflow/CombatPower.h"
#include "game/levelflow/PreviewBulletShooter.h"

namespace support {
namespace {

class Preparation : public LevelFlowFixture {
protected:
    void prepare(
        int level, const std::function<void(UserData&)>& change = [](UserData&) {}) {
        openMap(change);
        tapLevel(level);
    }

    static std::string text(int tag) { return preparation().root->child<Label>(tag)->getText(); }
    static Sprite* part(int tag) { return preparation().equipmentPanel->child<Sprite>(tag); }
    static Node* slot(int kind) { return preparation().equipmentPanel->child(PrepareLayer::FirstSlotTag + kind - 1); }
};

// Attack counts three times, defence twice and hit points once: 3 * 10 + 2 * 5 + 100 = 140. In the
// second case the same weights give 378, 72 and 131. Each upgrade level then adds 5%, so one, two
// and three levels make 396.9, 79.2 and 150.65, cut to 396, 79 and 150.
TEST(CombatPower, CutsOffFractionsAfterEachPieceAndEachTrack) {
    EXPECT_EQ(
        combatPower(
            {.fighter = {.attack = 10, .hitPoints = 100, .defence = 5}, .wingman = {}, .missile = {}, .shield = {}}),
        140);
    // Attack 84.5, +36.8, +6.46 gives 126; defence 9.1, +27.3 gives 36; hit points 131.3 give 131.
    EXPECT_EQ(combatPower({.fighter = {1, 10, 101, 5, 3, 2, 99},
                           .defaultFighter = false,
                           .wingman = {2, 11, 99, 99, 5, 99, 7},
                           .missile = {3, 13, 99, 99, 4, 99, 99},
                           .shield = {1, 99, 99, 7, 99, 99, 99},
                           .attackLevel = 1,
                           .defenceLevel = 2,
                           .hitPointLevel = 3}),
              396 + 79 + 150);
}

TEST_F(Preparation, HeaderTellsOfTheLevelItsBossOrItsReward) {
    prepare(2, [](UserData& record) {
        record.completeLevel[0] = 20;
        giveStars(record, 0, 60);
        // Has to follow giveStars, which has just given level 2 three stars.
        record.levelStars[0][1] = 2;
    });
    EXPECT_EQ(text(PrepareLayer::HeaderTag), localized(UiTextDictionary, "boss_pre_text_1") + "2");
    EXPECT_EQ(text(PrepareLayer::TitleTag), localized(TextDictionary, "level_name_2"));
    // The stars are nodes 103 to 105, so two stars light 104 but not 105.
    EXPECT_TRUE(holds(preparation().root->child(104), "prepare_layer/star_3.png"));
    EXPECT_FALSE(holds(preparation().root->child(105), "prepare_layer/star_3.png"));

    tapInPreparation(PrepareLayer::CloseTag);
    tapLevel(52);
    EXPECT_EQ(text(PrepareLayer::HeaderTag), "Reward:   3000");
    EXPECT_FALSE(preparation().root->child(103)->isVisible());

    tapInPreparation(PrepareLayer::CloseTag);
    tapLevel(6);
    // The boss of level 6 is the one in the last row of the second boss table.
    const std::string bossName =
        localized(BossInfoDictionary, "boss_name_[%d]", loadTable("data/bossLv_2.csv").rows.back().intAt(1));
    EXPECT_EQ(text(PrepareLayer::TitleTag), bossName);

    tapInPreparation(PrepareLayer::CloseTag);
    g_GameInfo.mode = BossChallengeMode;
    // Boss 2 of the challenge is the boss of level 6, so the same name must appear, now without a
    // level header.
    g_GameInfo.level = 2;
    runningScene()->add<PrepareLayer>();
    EXPECT_EQ(text(PrepareLayer::TitleTag), bossName);
    EXPECT_FALSE(preparation().root->child(PrepareLayer::HeaderTag)->isVisible());
}

TEST_F(Preparation, WordsFitInEveryLanguageAndInAnUnknownOne) {
    for (int language = 0; language <= 9; ++language) {
        SCOPED_TRACE(language);
        settings.language = language;
        prepare(50, [](UserData& record) { giveStars(record, 0, 15); });
        const Node* root = preparation().root;
        EXPECT_GT(root->child(PrepareLayer::CombatLabelTag)->getBoundingBox().x, 40);

        // The diamond sits in the gap between the word and the amount.
        auto* header = root->child<Label>(PrepareLayer::HeaderTag);
        // Cutting the text down to the word makes its right edge the place where the gap begins.
        // The diamond has to sit 6 to 18 units beyond it.
        header->setText(localized(UiTextDictionary, "boss_pre_text_2") + ":");
        EXPECT_NEAR(root->child(PrepareLayer::SpecialDecorationTag)->getX(), header->getBoundingBox().right() + 12, 6);
    }
}

TEST_F(Preparation, SlotsAndCombatPowerFollowWhatIsWornUntilTheScreenCloses) {
    prepare(1, [](UserData& record) {
        record.completeLevel[0] = 9;
        // A shield with two stars that is owned but not worn, which is what lights the dot. Nine
        // won levels open its slot.
        record.owned[3] = {{4002}, {2}};
    });
    constexpr int ShieldIcon = 107, ShieldDot = 115, LastShieldStar = 129;
    const auto cell = [](int id, int column) { return userDataManager().getEqumentDataById(id).intAt(column); };
    // Uses the weights of the combat power, 3 for attack, 2 for defence and 1 for hit points, on
    // the cells of the fighter worn at the start.
    const int bare = 3 * (cell(1000, 3) + cell(1000, 8)) + 2 * (cell(1000, 5) + cell(1000, 9)) + cell(1000, 4);
    EXPECT_EQ(text(PrepareLayer::CombatTag), std::to_string(bare));
    EXPECT_FALSE(part(ShieldIcon)->isVisible());
    EXPECT_TRUE(part(ShieldDot)->isVisible());

    userData().curShieldId = 4002;
    post(event::ChooseShield);
    EXPECT_TRUE(shows(part(ShieldIcon), "icon/shield_2.png"));
    EXPECT_FALSE(part(ShieldDot)->isVisible());
    EXPECT_TRUE(shows(part(LastShieldStar - 1), "prepare_layer/star_2.png"));
    EXPECT_TRUE(shows(part(LastShieldStar), "prepare_layer/star_1.png"));
    // The shield adds 4.8 times its defence. The integer division drops the fraction before the
    // weight of 2 is applied, as the game does.
    EXPECT_EQ(text(PrepareLayer::CombatTag), std::to_string(bare + 2 * (cell(4002, 5) * 48 / 10)));

    userDataManager().upgradeEqumentStar(4002);
    post(event::UpdateTip);
    EXPECT_TRUE(shows(part(LastShieldStar), "prepare_layer/star_2.png"));

    // Keeps the screen at hand after it has left the scene. Its icon must stay as it was, which
    // shows that a closed screen no longer answers events.
    const Ptr<PrepareLayer> closed = &preparation();
    tapInPreparation(PrepareLayer::CloseTag);
    userData().curShieldId = 0;
    post(event::ChooseShield);
    EXPECT_TRUE(closed->equipmentPanel->child(ShieldIcon)->isVisible());
}

TEST_F(Preparation, PlayRemembersACampaignLevelAndStartsTheBattle) {
    // Level 50 is a special level, so the remembered level stays at the 1 set below; the 15 stars
    // are there to open it.
    for (const auto& [level, remembered] : {std::pair{2, 2}, {50, 1}}) {
        prepare(level, [](UserData& record) {
            record.completeLevel[0] = record.lastChosenLevel[0] = 1;
            giveStars(record, 0, 15);
        });
        EXPECT_THAT(centerOf(*slot(ArmouredKind)), isNear(Vec2{133, 360}));
        tap({361, 160});
        tick();
        EXPECT_TRUE(findNode<FightScene>());
        EXPECT_EQ(readSave().lastChosenLevel[0], remembered);
    }
}

class Preview : public Preparation {
protected:
    void SetUp() override {
        // Owning both fighters lets the tests put them on during a preview.
        prepare(1, [](UserData& record) { record.owned[0].ownedIds = {1002, 1003}; });
    }

    static Node* page(int index) { return preparation().pageView->getPage(index); }
    static std::string_view animation(int index) { return the<Skeleton>(page(index)).getAnimation(); }

    static void wear(int fighter) {
        userData().curArmouredId = fighter;
        post(event::ChooseArmoured);
    }

    /// The pages that hold bullets at some time in the next two seconds.
    std::set<int> firingPages() {
        // Samples ten times a second, because bullets come and go and a single look could miss a
        // page that fires.
        std::set<int> pages;
        for (int i = 0; i < 20; ++i) {
            runFor(0.1f);
            for (int index = 0; index <= 5; ++index) {
                if (findNode<PreViewBullet>(page(index)))
                    pages.insert(index);
            }
        }
        return pages;
    }

    void expectSettledOn(int index) {
        runFor(1.5f);
        EXPECT_EQ(preparation().pageView->getCurrentPage(), index);
        // On page 0 the equipment panel is in place and the info panel waits off screen to the
        // right; on the other pages they change roles. The positions are exact, so a slide that
        // was cut short and left a panel halfway is caught.
        EXPECT_EQ(preparation().equipmentPanel->getY(), index == 0 ? 0 : -500);
        EXPECT_EQ(preparation().infoPanel->getX(), index == 0 ? 1130 : 360);
        EXPECT_EQ(preparation().root->child(PrepareLayer::PlayTag)->isVisible(), index == 0);
        EXPECT_EQ(preparation().root->child(PrepareLayer::BackTag)->isVisible(), index != 0);
        // Looking for fire takes two more seconds, so it comes after the checks of the settled
        // state.
        EXPECT_EQ(firingPages(), std::set{index});
    }
};

TEST_F(Preview, PageTellsOfItsFighterAndAlternatesItsFire) {
    tapInPreparation(PrepareLayer::RightTag);
    await("the turn", [] { return says(userDataManager().getEqumentDataById(1001)[EquipmentColumn::Name]); });
    EXPECT_TRUE(says(localized(TestDictionary, "equment_des[0]")));

    // The change of form is due about three seconds after the turn: nothing plays at 2.9 s, and
    // the change has begun at 3.1 s.
    runFor(2.9f);
    EXPECT_EQ(animation(1), "");
    runFor(0.2f);
    EXPECT_EQ(animation(1), "change_to_rampage");
    await("the rampage", [] { return animation(1) == "rampage_state"; });
    await(
        "rampage fire", [] { return holds(page(1), "bullet/hero_bullet_1_4.png"); }, 1);
    // Normal bullets must stay away while the rampage lasts, not merely be joined by the stronger
    // ones.
    EXPECT_FALSE(runUntil([] { return holds(page(1), "bullet/hero_bullet_1_1.png"); }, 2));
    await(
        "the change back", [] { return animation(1) == "change_to_normal"; }, 1);
    await(
        "normal fire", [] { return holds(page(1), "bullet/hero_bullet_1_1.png"); }, 3);
}

TEST_F(Preview, QuickPagingLeavesThePanelsInPlaceAndTheFireOnTheShownPage) {
    constexpr int L = PrepareLayer::LeftTag, R = PrepareLayer::RightTag, Back = PrepareLayer::BackTag;
    // The cases run on one screen, so each begins on the page where the last one ended: Back leads
    // from page 5 to 0 before the step to 1. Steps beyond page 0 or 5 have no effect.
    const std::pair<std::vector<int>, int> cases[] = {
        {{R, L, R, L, L}, 0}, {{R, R, R, R, R, R}, 5}, {{Back, R}, 1}, {{R, R, Back}, 0}};
    for (const auto& [taps, shown] : cases) {
        SCOPED_TRACE(shown);
        for (const int tag : taps) {
            tapInPreparation(tag);
            // Three ticks are much shorter than a page turn, so the next tap arrives while panels
            // and page are still moving.
            tick(3);
        }
        expectSettledOn(shown);
    }
}

TEST_F(Preview, NewFighterAssemblesEvenWhenChosenDuringATurn) {
    tapInPreparation(PrepareLayer::RightTag);
    // Page 0 holds the worn fighter and is being left, so its assembly has to wait, and the fire
    // must stay on page 1.
    wear(1002);
    expectSettledOn(1);

    tapInPreparation(PrepareLayer::LeftTag);
    await("the assembly", [] { return animation(0) == "zuhe"; });
    await("its effect", [] { return holds(page(0), "assemble_effect/assemble_effect_3.png"); });
    // A second change in the middle of an assembly starts the animation for the new fighter, and
    // nothing of the first may remain under tag 2.
    wear(1003);
    EXPECT_EQ(animation(0), "zuhe");
    expectSettledOn(0);
    EXPECT_FALSE(page(0)->findChild(2));
}

TEST_F(Preview, AssemblyThatIsCutShortDoesNotBringNormalFireBack) {
    // Just before the change to rampage is due, so that it interrupts the assembly. The end of the
    // assembly must then not restart normal fire during the rampage.
    runFor(2.9f);
    wear(1002);
    await("the rampage", [] { return animation(0) == "rampage_state"; });
    runFor(1);
    EXPECT_FALSE(runUntil([] { return holds(page(0), "bullet/hero_bullet_2_2_0.png"); }, 1.5f));
    EXPECT_FALSE(page(0)->findChild(2));
}

} // namespace
} // namespace support
