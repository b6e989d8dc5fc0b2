/*
 * Tests the weapons of bosses one at a time. The fixture's mount gives a boss a single weapon and
 * trigger sets it off, after which tests count the bullets, measure their directions, or ask
 * through hitHero and hurts where a fighter would be struck. Records are changed before mounting,
 * so that the new part is built from the changed values. The tests at the end break off an attack
 * of each weapon type at several moments.
 */
#include "BossFixture.h"

#include <set>

namespace support {
namespace {

using testing::ElementsAre;

class BossWeapon : public BossFixture {
protected:
    // Hands out the record itself, not a copy, so that changes reach the weapons mounted
    // afterwards. An unknown name throws.
    static bullet_& record(const std::string& name) { return playerData().bulletMap.at(name); }

    /// The whole-numbered directions, from 0 to 359, in which the part's bullets fly.
    std::vector<int> directions(const BossBulletEmit& part) {
        tick(2);
        std::vector<std::pair<Ptr<BossBullet>, Vec2>> starts;
        for (const auto& bullet : part.liveBullets)
            starts.emplace_back(bullet, bullet->getPosition());
        // Directions come from the way covered in one tick, and bullets that have not moved are
        // left out. Adding 360 before the remainder keeps results from 0 to 359: straight down is
        // -90 and becomes 270.
        tick();
        std::vector<int> found;
        for (const auto& [bullet, start] : starts)
            if (bullet->getPosition() != start)
                found.push_back(static_cast<int>(std::lround((bullet->getPosition() - start).degrees() + 360)) % 360);
        return found;
    }

    /// How many bullets the part makes in this time.
    std::size_t countShots(const BossBulletEmit& part, float seconds) {
        // Holding on to the bullets keeps them alive, so a new bullet cannot take the address of
        // an old one and be missed in the count.
        std::vector<Ptr<BossBullet>> seen;
        // The condition never comes true, so runUntil spends the whole time and serves to look at
        // the bullets again and again.
        runUntil(
            [&] {
                for (const auto& bullet : part.liveBullets)
                    if (std::ranges::find(seen, bullet) == seen.end())
                        seen.push_back(bullet);
                return false;
            },
            seconds);
        return seen.size();
    }
};

TEST_F(BossWeapon, ChargesFiresItsVolleyAndTakesItBackAfterThePause) {
    bullet_& fan = record("ballista_fan");
    // Two seconds of charging put the volley between the looks at 1.9 and 2.1 seconds, and a stop
    // of one second has taken the bullets back by the last look.
    fan.get_power = 2;
    fan.bullet_stop = 1;
    BossBulletEmit& part = trigger(mount("ballista_fan"));
    runFor(1.9f);
    EXPECT_TRUE(part.liveBullets.empty());
    runFor(0.2f);
    // Five bullets, 25 degrees apart, spread evenly around 270, which is straight down.
    EXPECT_THAT(directions(part), ElementsAre(220, 245, 270, 295, 320));
    runFor(1);
    EXPECT_TRUE(findAll<BossBullet>().empty());
}

TEST_F(BossWeapon, EachKindMakesItsNumberOfBullets) {
    // Products show how a count is made up, such as rounds times bullets in a round, with the
    // first shot added where it bursts into others.
    const std::pair<const char*, std::size_t> cases[] = {
        {"scarabex_furnace", 1 + 6 * 10},
        {"scarabex_mortar", 1 + 10},
        {"scarabex_port", 3 * 2},
        {"scarabex_trident", 3 * 3},
        {"medusa_spores", 3 + 3 * 3},
        {"medusa_veil", 2 * 9},
        {"medusa_pulse", 3 * 20},
        {"armada_rings", 20},
        {"chronos_wheel", 72},
        {"ignavis_wingbeat", 6},
        {"ignavis_meteors", 12},
        {"aimed_shot", 3},
        {"armada_hangars", 0},
    };
    for (const auto& [weapon, count] : cases) {
        BossBulletEmit& part = trigger(mount(weapon));
        EXPECT_EQ(countShots(part, 9), count) << weapon;
        // Nine seconds are enough for the bullets to be gone as well, so this also checks that
        // none is left behind.
        EXPECT_TRUE(part.liveBullets.empty()) << weapon;
    }
}

TEST_F(BossWeapon, ABulletIsSpentByItsHitAndABombMakesTheOthersHarmless) {
    BossBulletEmit& part = trigger(mount("ballista_fan"));
    runFor(1);
    const Vec2 middle = part.liveBullets[2]->getPosition();
    // The middle one of five flies straight down: from 900 to 600 in a second, give or take about
    // one tick of flight.
    EXPECT_THAT(middle, isNear(Vec2{360, 600}, 6));
    EXPECT_EQ(part.hitHero(fighterAt(middle)), BossBulletEmit::BulletHit);
    EXPECT_EQ(bossBulletPos, middle);
    // The first hit has used the bullet up, so the same place no longer hurts.
    EXPECT_EQ(part.hitHero(fighterAt(middle)), BossBulletEmit::NoHit);
    post(event::ClearBossBullet);
    // Even a target as large as the whole field meets nothing, although the other four bullets had
    // not been spent.
    EXPECT_EQ(part.hitHero({0, 0, DesignWidth, DesignHeight}), BossBulletEmit::NoHit);
}

TEST_F(BossWeapon, ASweepTurnsBackAtItsBoundsAndWithoutThemFiresStraightDown) {
    bullet_& sweep = record("chronos_pendulum");
    sweep.num = 6;
    // The step is -6 and the bound 6 to either side of 270. The shots go 264, then back over 270
    // to 276, where the step turns again, and so on to 270.
    sweep.info = {.state = 4, .time = -6, .value = 6};
    BossBulletEmit& swept = trigger(mount("chronos_pendulum"));
    runFor(0.7f);
    EXPECT_THAT(directions(swept), ElementsAre(264, 270, 276, 270, 264, 270));
    sweep.info.reset();
    BossBulletEmit& straight = trigger(mount("chronos_pendulum"));
    runFor(0.7f);
    EXPECT_EQ(directions(straight), std::vector(6, 270));
}

TEST_F(BossWeapon, AimedWeaponsFindTheFighterWhereverTheBossHasSwayed) {
    for (const char* weapon : {"aimed_shot", "icicles", "gaze"}) {
        BossBulletEmit& part = mount(weapon);
        // The boss and the fighter are moved after mounting and before the attack, so aim taken
        // from their first places would miss. The checks at 360 and 500 rule out weapons that hit
        // a wide area instead of the fighter.
        boss->setPosition({-104, -60});
        fighter->setPosition({640, 300});
        trigger(part);
        EXPECT_FALSE(runUntil([&] { return hurts(part, {360, 300}); }, 0.45f)) << weapon;
        EXPECT_TRUE(runUntil([&] { return hurts(part, {640, 300}); }, 2.5f)) << weapon;
        EXPECT_FALSE(hurts(part, {500, 300})) << weapon;
    }
}

TEST_F(BossWeapon, ABeamHurtsWhereItIsDrawnAndOnlyWhileItIsShown) {
    struct Case {
        const char* weapon;
        float x; ///< of the beam, from the part
        float from;
        float to;
    };
    // The start and end of each beam are in seconds after the trigger.
    for (const Case& beam : {Case{"medusa_current", -15, 0, 1.5f}, Case{"chronos_piston", 43, 0.4f, 0.7f},
                             Case{"medusa_spark", 0, 1, 1.2f}, Case{"jadrakon_breath", 0, 2, 2.8f}}) {
        SCOPED_TRACE(beam.weapon);
        BossBulletEmit& part = mount(beam.weapon);
        // Moves the part from 360 to 560, so the beam has to follow the boss. For the piston, 43
        // beside the part, it lies at 603.
        boss->setX(200);
        const Vec2 under{560 + beam.x, 200};
        EXPECT_FALSE(hurts(part, under));
        trigger(part);
        // Samples lie in the middle of each tenth, at 0.05, 0.15 and so on, so no listed start or
        // end falls on one. The piston, shown from 0.4 to 0.7, must hurt at 0.45, 0.55 and 0.65.
        for (float time = 0.05f; time < 3.3f; time += 0.1f) {
            runFor(time < 0.1f ? 0.05f : 0.1f);
            const bool shines = time > beam.from && time < beam.to;
            // A lasting hit is not used up, so the same beam is expected to strike again at the
            // next sample.
            EXPECT_EQ(part.hitHero(fighterAt(under)), shines ? BossBulletEmit::LastingHit : BossBulletEmit::NoHit)
                << time;
            // Where the beam would be if it had ignored the sway, 200 further left.
            EXPECT_FALSE(hurts(part, under - Vec2{200, 0})) << time;
            // Above the part, which sits at 900, as the beam goes only downwards.
            EXPECT_FALSE(hurts(part, {under.x, 1100})) << time;
        }
    }
}

TEST_F(BossWeapon, TheBigLightBurnsAColumnAndStartsTheTutorialOnce) {
    userData().guideStep = GuideFirstBattle;
    BossBulletEmit& part = mount("jadrakon_breath");
    listenTo({event::GuideLaser});
    for (int volley = 0; volley < 2; ++volley) {
        trigger(part);
        runFor(5);
        // The fighter is 50 wide, so at 520 it reaches from 495 to 545 and at 580 from 555 to 605.
        // The edge of the column must lie between them.
        EXPECT_TRUE(hurts(part, {520, 200}));
        EXPECT_FALSE(hurts(part, {580, 200}));
        runFor(3);
        EXPECT_TRUE(part.liveBullets.empty());
        EXPECT_THAT(boss->getPosition(), isNear(Vec2{0, 0}));
    }
    // Two volleys, but one notification.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BossWeapon, WarnedMissilesTakeAColumnEachAndDropAfterTheirMarkers) {
    // More missiles are asked for than there are columns, and the extra four must be left out
    // instead of sharing one.
    record("armada_barrage").num = 14;
    record("armada_barrage").bullet_delay = 9;
    BossBulletEmit& part = trigger(mount("armada_barrage"));
    std::set<float> columns;
    for (const auto& missile : part.liveBullets)
        columns.insert(missile->getX());
    EXPECT_EQ(part.liveBullets.size(), 10u);
    EXPECT_EQ(columns.size(), 10u);
    // Nothing may strike the top of the leftmost column while the marker is shown. The missile
    // then has 0.7 seconds to come down to 200.
    EXPECT_FALSE(runUntil([&] { return hurts(part, {65, 1250}); }, 1.55f));
    EXPECT_TRUE(runUntil([&] { return hurts(part, {65, 200}); }, 0.7f));
}

TEST_F(BossWeapon, BlastsHurtFarBeyondTheirBulletAndThenLeave) {
    const std::pair<const char*, float> cases[] = {
        {"medusa_coil", 600}, {"nox_black_hole", 240}, {"terebra_charge", 180}, {"nox_scythe", 360}};
    for (const auto& [weapon, width] : cases) {
        BossBulletEmit& part = trigger(mount(weapon));
        float widest = 0;
        // Takes the widest armed hazard seen in six seconds, because a blast reaches its full size
        // for a moment only.
        for (int ticks = 0; ticks < 6 * 60; ++ticks, tick())
            for (const Hazard& hazard : part.getHazards())
                widest = std::max(widest, hazard.armed ? hazard.box.width : 0);
        EXPECT_NEAR(widest, width, 1) << weapon;
        EXPECT_TRUE(findAll<BossBullet>().empty()) << weapon;
    }
}

TEST_F(BossWeapon, BulletsLeaveAWideScreenJustBeyondEitherEdge) {
    settings.size = {960, 1280};
    launchSkippingLoading();
    record("scarabex_jaws").bullets = {straight(180, 300), straight(0, 300)};
    BossBulletEmit& part = trigger(mount("scarabex_jaws"));
    // A copy of the list keeps the bullets alive after the part has dropped them, so their last
    // positions can still be read.
    const std::vector bullets = part.liveBullets;
    ASSERT_TRUE(runUntil([&] { return part.liveBullets.empty(); }));
    for (const auto& bullet : bullets)
        EXPECT_NEAR(std::abs(bullet->getX() - 360), 480 + bullet->hitSize.width, 6);
}

/// One weapon of each type, and a moment of its attack.
class InterruptedAttack : public BossWeapon, public testing::WithParamInterface<int> {
protected:
    BossBulletEmit& attackFor(float seconds) {
        const auto weapon =
            std::ranges::find(playerData().bulletMap, GetParam(), [](const auto& entry) { return entry.second.type; });
        BossBulletEmit& part = mount(weapon->first);
        boss_& record = playerData().bossMap.at("3011");
        // A timeline of one time is just a cycle without shots, so what is seen after the phase
        // change is left over from the attack.
        record.timeline = {1};
        runFor(0.1f);
        trigger(part);
        runFor(seconds);
        return part;
    }
    std::size_t shownPictures() const {
        // Counts what a player could see: a sprite without a frame or with no opacity does not
        // matter.
        return std::ranges::count_if(findAll<Sprite>(), [](Sprite* sprite) {
            return sprite->isShown() && sprite->getFrame() && sprite->getOpacity() > 0;
        });
    }
    static constexpr float Moments[] = {0.1f, 0.5f, 1.1f, 1.9f, 2.5f, 3.1f, 4.5f};
};

INSTANTIATE_TEST_SUITE_P(Type, InterruptedAttack, testing::Range(1, 31), testing::PrintToStringParamName());

TEST_P(InterruptedAttack, APhaseChangeLeavesNothingBehind) {
    // The comma makes the boss appear first and then counts, so the number belongs to a boss that
    // has not fired.
    const std::size_t atRest = (meet(3011), shownPictures());
    for (float moment : Moments) {
        attackFor(moment);
        // Damage equal to the remaining health ends the first phase in the middle of the attack.
        boss->setHarm(boss->hp);
        runFor(5);
        EXPECT_EQ(shownPictures(), atRest) << moment;
        EXPECT_THAT(boss->getPosition(), isNear(Vec2{0, 0})) << moment;
    }
}

TEST_P(InterruptedAttack, ABombDisarmsItUntilItsNextVolley) {
    const Rect field{0, 0, DesignWidth, DesignHeight};
    for (float moment : Moments) {
        BossBulletEmit& part = attackFor(moment);
        post(event::ClearBossBullet);
        EXPECT_EQ(part.hitHero(field), BossBulletEmit::NoHit) << moment;
        // Eight seconds let the interrupted attack run out, so that a hit after the next trigger
        // comes from the new volley.
        runFor(8);
        trigger(part);
        // Types 26 and 27 have no hits of their own, so for them the wait must run out without
        // one.
        const bool firesBullets = GetParam() != 26 && GetParam() != 27;
        EXPECT_EQ(runUntil([&] { return part.hitHero(field) != BossBulletEmit::NoHit; }, 3), firesBullets) << moment;
        runFor(2);
    }
}

} // namespace
} // namespace support
