/*
 * Checks what a weapon preview fires and what is left once it stops. The fixture puts an empty
 * page and a shooter side by side in the running scene; the tests start a pattern on the page,
 * step the clock, and read the bullets or beams found under it. Firing goes on until stopShoot,
 * which therefore comes between two patterns counted on the same page.
 */
#include "game/levelflow/PreviewBulletShooter.h"
#include "support/game/GameFixture.h"

namespace support {
namespace {

class WeaponPreview : public GameFixture {
protected:
    WeaponPreview() {
        addSheet("bullet.plist");
        page = runningScene()->add<Node>();
        shooter = runningScene()->add<PreviewBulletShooter>();
    }

    /// Counts the shots of some seconds by picture, taking each away as it appears.
    std::map<const SpriteFrame*, int> count(float seconds) {
        std::map<const SpriteFrame*, int> shots;
        for (long ticks = std::lround(seconds * 60); ticks > 0; --ticks) {
            tick();
            // A bullet is taken off in the tick in which it is found, so it is neither counted
            // twice nor lost by flying off.
            for (PreViewBullet* bullet : findAll<PreViewBullet>(page)) {
                ++shots[the<Sprite>(bullet).getFrame()];
                bullet->removeFromParent();
            }
        }
        return shots;
    }

    Node* page = nullptr;
    PreviewBulletShooter* shooter = nullptr;
};

TEST_F(WeaponPreview, EachPageFiresItsOwnPatterns) {
    using Shots = std::vector<std::pair<std::string, int>>;
    struct Page {
        int k;
        Shots normal;
        Shots rampage;
        Shots wingman;
    };
    // In 3.6 s: twelve volleys, or thirty-six of the quick steps.
    const Page pages[]{
        {1, {{"1_1", 12}, {"1_0", 16}}, {{"1_4", 8}, {"1_3", 24}, {"1_2", 12}, {"1_0", 72}}, {}},
        {2, {{"2_2_0", 12}, {"2_2_1", 48}}, {{"2_4_0", 12}, {"2_4_1", 72}}, {{"2_1", 54}}},
        {3, {{"3_2", 12}, {"3_1", 24}}, {{"3_3", 108}}, {{"3_1", 24}}},
        {4, {{"4_1", 24}}, {{"4_5", 132}}, {{"4_1", 24}}},
        {5, {{"5_2", 12}, {"5_1", 24}}, {}, {{"5_0", 72}}},
        {6, {}, {}, {}},
    };
    for (const Page& shown : pages) {
        for (const bool rampage : {false, true}) {
            std::map<const SpriteFrame*, int> expected;
            for (const auto& [name, shots] : rampage ? shown.rampage : shown.normal)
                expected[findPicture("bullet/hero_bullet_" + name + ".png")] = shots;
            // The wingman's shots are expected in both modes: in a rampage page 5 still has his
            // 72, while page 6 expects an empty map.
            for (const auto& [name, shots] : shown.wingman)
                expected[findPicture("bullet/wingman_bullet_" + name + ".png")] = shots;
            rampage ? shooter->shootRampage(page, shown.k) : shooter->shootPreviewBullet(page, shown.k);
            EXPECT_EQ(count(3.6f), expected) << "page " << shown.k << (rampage ? " in a rampage" : "");
            shooter->stopShoot();
            EXPECT_TRUE(page->getChildren().empty());
        }
    }
}

TEST_F(WeaponPreview, ABulletFinishesItsCourseAfterTheStop) {
    shooter->shootFirstPageBullet(page);
    // 18 ticks are the interval of one volley: 216 ticks for twelve of them.
    tick(18);
    const Ptr<PreViewBullet> bullet = &the<PreViewBullet>(page);
    EXPECT_EQ(bullet->getPosition(), (Vec2{340, 400}));
    shooter->stopShoot();
    // Thirteen ticks at 15 a tick lead from 400 to 595; the next would reach 610, past the end of
    // the course.
    tick(13);
    EXPECT_EQ(bullet->getY(), 595);
    EXPECT_TRUE(bullet->getParent());
    tick();
    EXPECT_FALSE(bullet->getParent());
    EXPECT_TRUE(count(1).empty());
}

TEST_F(WeaponPreview, BeamsSurviveARestartAndTheClearingOfTheirPage) {
    userData().curArmouredId = 1005;
    userData().curWingmanId = 2001;
    shooter->firstPageRampage(page);
    // The second call must replace the six sprites of the first, not add to them.
    shooter->firstPageRampage(page);
    EXPECT_EQ(findAll<Sprite>(page).size(), 6u);
    const Sprite& beam = *findAll<Sprite>(page).back();
    runFor(1.25f);
    EXPECT_NEAR(beam.getScaleX(), 0.5f, 0.01f);
    for (const Sprite* strip : findAll<Sprite>(&the<ClippingNode>(page)))
        EXPECT_THAT(strip->getY(), testing::AnyOf(170, -325)); // 75 steps of 20, less whole laps of 990

    // The beams vanish while the shooter is still running, so both its next ticks and stopShoot
    // must do without them.
    page->removeAllChildren();
    runFor(1);
    shooter->stopShoot();
}

} // namespace
} // namespace support
