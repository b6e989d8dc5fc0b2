/*
 * Puts single planes and bullets into a battle where nothing collides and no script runs, lets a
 * measured time pass, and reads the outcome from the layer's live lists, the pick-ups and the
 * totals in g_GameInfo. Planes come from place and bullets from placeBullet; both draw on the
 * layer's pools, so an object taken off the field can return later as another one. Times are in
 * seconds of 60 ticks, and bullet speeds in units per tick. A death takes a moment, so drops and
 * removals are checked only after more time has run.
 */
#include "EnemyFixture.h"

#include "engine/skeleton/Skeleton.h"

namespace support {
namespace {

class EnemyTest : public EnemyFixture {
protected:
    // Goes round sendRow, so no formation moves the plane and it stays where the test puts it.
    Enemy* place(int id, Vec2 at = {360, 900}) {
        Enemy* enemy = layer().addEnemy(id);
        enemy->setPosition(at);
        return enemy;
    }
    // The bullet is on the field only after addBullet, and has no course until the test calls one
    // of its flight methods.
    EnemyBullet* placeBullet(Vec2 at) {
        EnemyBullet* bullet = layer().getEnemyBullet();
        bullet->setBullet("enemy_bullet/1086.png");
        bullet->setPosition(at);
        layer().addBullet(bullet);
        return bullet;
    }
};

TEST_F(EnemyTest, DiesOnceAndLeavesBothDrops) {
    const EnemyStats stats = readEnemyStats(1016);
    // The exact count of drops below needs a first drop that cannot fail.
    ASSERT_GE(stats.dropChance, 100);
    Enemy* freighter = place(1016);
    freighter->setDrop2Info(Item::Hp, 2);
    freighter->beHit(stats.hp - 1);
    EXPECT_FALSE(freighter->isDead);
    freighter->beHit(1);
    runFor(0.2f);
    // The plane is dead by now. If this sweep could kill it a second time, the score, the kill and
    // both drops would count double.
    post(event::ClearEnemys);
    runFor(0.25f);

    EXPECT_EQ(g_GameInfo.score, stats.score);
    EXPECT_EQ(g_GameInfo.enemiesKilled, 1);
    EXPECT_THAT(layer().liveEnemies, testing::IsEmpty());
    EXPECT_EQ(takeItems(), (std::map<int, int>{{stats.dropId, stats.dropNum}, {Item::Hp, 2}}));
}

TEST_F(EnemyTest, TheSecondDropIsCertainAndTheFirstAChance) {
    const EnemyStats stats = readEnemyStats(1002);
    for (int i = 0; i < 500; ++i)
        place(1002)->setDrop2Info(Item::Hp, 1);
    post(event::ClearEnemys);
    runFor(0.5f);
    auto items = takeItems();
    EXPECT_EQ(items[Item::Hp], 500);
    // Dividing by dropNum turns items back into planes. A whole number drawn from 0 to 100 that
    // must not exceed the chance succeeds in (chance + 1) of 101 cases: a chance of 50 would give
    // about 252 of 500. The spread is then about 11 planes, so 40 leaves ample room for luck.
    EXPECT_NEAR(items[stats.dropId] / stats.dropNum, 500 * (stats.dropChance + 1) / 101, 40);
}

TEST_F(EnemyTest, DiamondsOutOfTheMagnetsReachFallAway) {
    // From here to the wreck is 600 across and 800 up, 1000 units in all, so the items are left to
    // fall until they are gone, between 2.4 and 2.6 seconds after the hit.
    HeroPlane::getInstance().setPosition({700, 100});
    place(1016, {100, 900})->beHit(1e6f);
    runFor(2.4f);
    EXPECT_GT(layer().getItemNum(), 0);
    runFor(0.2f);
    EXPECT_EQ(layer().getItemNum(), 0);
}

TEST_F(EnemyTest, HitBoxesAreHalfThePictureAndFlatterForTheNightwing) {
    EXPECT_EQ(place(1003)->getEnemyRect(), Rect::around({360, 900}, Enemy::pictureSize(1003) * 0.5f));
    EXPECT_EQ(sendMidBoss(2004)->getEnemyRect().height, Enemy::pictureSize(2004).height / 3);
}

TEST_F(EnemyTest, EveryPictureIsCentredOnItsFlames) {
    for (int id = 1001; id <= 1042; ++id) {
        Enemy* enemy = place(id);
        float offCentre = 0;
        // Offsets to the left and right must cancel out: a lone flame has to sit in the middle,
        // and a pair at equal distances from it.
        for (const Node* flame : enemy->body->getChildren())
            if (flame->isVisible())
                offCentre += flame->getX() - enemy->getEnemyContentSize().width / 2;
        EXPECT_NEAR(offCentre, 0, 0.01f) << id;
    }
}

TEST_F(EnemyTest, OnlyTheMissileSetsOffAloneAfterItsWarning) {
    for (const int id : {1032, 1003})
        layer().sendRow({.enemyId = id, .appearPos = 3, .formationType = -1, .speed = 10, .secondDrop = ""});
    const auto planes = layer().getEnemys();
    EXPECT_TRUE(planes[0]->untouchable);
    // The missile still stands at the top edge after 1.55 seconds. At 10 units a tick, the 300
    // units it has covered by 2.1 seconds take half a second, so it leaves at about 1.6. The other
    // plane has no formation either, and never moves.
    runFor(1.55f);
    EXPECT_EQ(planes[0]->getY(), 1280);
    EXPECT_EQ(sounds.count("sound/missile_appear.mp3"), 2);
    runFor(0.55f);
    EXPECT_NEAR(planes[0]->getY(), 980, 10);
    EXPECT_EQ(findNode<Skeleton>(planes[0]), nullptr);
    EXPECT_EQ(planes[1]->getPosition(), Vec2(216, 1280));
}

TEST_F(EnemyTest, PooledPlanesAndBulletsComeBackClean) {
    Enemy* used = place(1032);
    used->createLittleEnemyBulletShooter(1, 0, 5);
    used->showTrail();
    used->setScale(2);
    used->setVisible(false);
    EnemyBullet* laser = placeBullet({360, 500});
    laser->setScaleY(3);
    post(event::GuideStop);
    layer().removeEnemy(used);
    // The second removal is deliberate: a plane entered in the pool twice would be handed out to
    // two callers at once. The laser gets the same treatment, swept by the event and then removed
    // by hand.
    layer().removeEnemy(used);
    post(event::ClearEnemys);
    layer().removeBullet(laser);
    post(event::GuideStopOver);

    ASSERT_EQ(place(1001), used);
    EXPECT_NE(place(1001), used) << "it was pooled twice";
    EXPECT_TRUE(used->isVisible() && !used->isPaused() && !used->untouchable);
    EXPECT_EQ(used->getScaleX(), 1);
    EXPECT_EQ(std::ranges::count_if(used->getChildren(), [](Node* child) { return child->isVisible(); }), 1);
    ASSERT_EQ(placeBullet({}), laser);
    EXPECT_NE(placeBullet({}), laser) << "it was pooled twice";
    EXPECT_FALSE(laser->isPaused());
    EXPECT_EQ(laser->getScaleY(), 1);
}

TEST_F(EnemyTest, WarmPoolsMakeNothingNew) {
    const auto wave = [&] {
        for (int i = 0; i < 10; ++i) {
            place(1016);
            placeBullet({360, 900})->fly({0, -5});
        }
        post(event::ClearEnemys);
        runFor(0.5f);
        // Taking the items also clears them off the field; left there, they could not serve the
        // second wave, which would then have to make new ones.
        EXPECT_FALSE(takeItems().empty());
    };
    wave();
    const std::size_t made = Ref::madeCount();
    wave();
    EXPECT_EQ(Ref::madeCount(), made);
}

TEST_F(EnemyTest, EachPatternHasTwoForms) {
    // Enemy, then the bullets of the first two volleys in each form.
    const std::array<int, 3> cases[] = {{1003, 2, 4}, {1004, 2, 4},  {1005, 0, 0},  {1006, 2, 4},  {1008, 4, 6},
                                        {1009, 8, 8}, {1010, 2, 4},  {1011, 6, 8},  {1012, 6, 10}, {1013, 2, 4},
                                        {1014, 6, 8}, {1015, 6, 24}, {1017, 6, 6},  {1018, 2, 6},  {1019, 2, 6},
                                        {1020, 8, 2}, {1021, 10, 4}, {1022, 8, 13}, {1023, 4, 2},  {1024, 6, 8},
                                        {1025, 2, 6}, {1026, 2, 6}};
    for (const auto& counts : cases) {
        // The form doubles as the index of its expected count, since the enemy's id fills place 0.
        for (const int form : {1, 2}) {
            Enemy* enemy = place(counts[0]);
            enemy->createLittleEnemyBulletShooter(form, 0, 5);
            // Volleys come one interval apart, the first after a full interval, so the extra 0.1
            // second takes in the second volley but not a third.
            EXPECT_EQ(std::ssize(catchBullets(2 * readEnemyStats(counts[0]).shootInterval + 0.1f)), counts[form])
                << counts[0];
            layer().removeEnemy(enemy);
        }
    }
}

TEST_F(EnemyTest, AShooterWaitsThenAimsWithWholeSpeedAndScaledDamage) {
    g_GameInfo.enemyStrength = 1.5f;
    const EnemyStats stats = readEnemyStats(1004);
    place(1004, {100, 900})->createLittleEnemyBulletShooter(2, 2, 7.9f);
    // The first volley is due after the delay of 2 seconds plus one interval. This wait stops 0.05
    // second short of it, and the next 0.1 second spans it. The speed of 7.9 is cut to 7, and
    // damage is cut the same way: an attack of 25 would become 37, not 37.5.
    EXPECT_THAT(catchBullets(1.95f + stats.shootInterval), testing::IsEmpty());
    const auto fired = catchBullets(0.1f);
    expectFlights(fired, 7, {Aimed, Aimed});
    EXPECT_EQ(fired.at(0).damage.attack, std::trunc(1.5f * stats.attack));
    EXPECT_EQ(fired.at(0).damage.attributeAttack, std::trunc(1.5f * stats.attributeAttack));
    EXPECT_EQ(fired.at(0).damage.attribute, stats.attribute);
}

TEST_F(EnemyTest, SomePatternsTurnWithThePlane) {
    // Rotation runs clockwise, and a plane at 0 faces down, so at 90 it faces left, which is
    // direction 180. The first pattern fires that way, the second straight up, square to it.
    for (const auto& [id, start, direction] : {std::tuple{1012, Vec2{310, 920}, 180.0f}, {1026, {245, 900}, 90}}) {
        Enemy* enemy = place(id);
        enemy->setRotation(90);
        enemy->createLittleEnemyBulletShooter(1, 0, 5);
        const auto fired = catchBullets(readEnemyStats(id).shootInterval + 0.1f);
        EXPECT_THAT(fired.at(0).start, isNear(start));
        expectFlights(fired, 5, {direction});
        layer().removeEnemy(enemy);
    }
}

TEST_F(EnemyTest, BulletsLeaveAtTheFieldsEdges) {
    placeBullet({700, 1770})->fly({10, 5});
    // Two steps reach 720, 1780, still inside; the third, to 730, 1785, is out. The field thus
    // extends well above the screen.
    tick(2);
    EXPECT_EQ(layer().liveEnemyBullets.size(), 1u);
    tick();
    EXPECT_THAT(layer().liveEnemyBullets, testing::IsEmpty());
}

TEST_F(EnemyTest, AnOrbitHoldsForTwoSecondsThenFliesOutward) {
    const Vec2 centre{360, 900};
    EnemyBullet* bullet = placeBullet({480, 900});
    bullet->rotateBullet(centre, 120, 0.05f);
    // 100 ticks of 0.05 radian make 5 radians from the start, due right of the centre. The orbit
    // ends at tick 120, so 30 more ticks show the straight flight.
    tick(100);
    EXPECT_THAT(bullet->getPosition(), isNear(centre + Vec2{std::cos(5), std::sin(5)} * 120, 0.1f));
    tick(30);
    EXPECT_THAT(bullet->getMoveSpeed(), isNear((bullet->getPosition() - centre).normalized() * 15));
}

TEST_F(EnemyTest, SpecialFlightsEndAsTheyShould) {
    EnemyBullet *curving = placeBullet({360, 900}), *blade = placeBullet({360, 900}),
                *missile = placeBullet({360, 900});
    curving->bulletCurveMove(0.01f);
    blade->setDiffuseRotate(150);
    blade->bulletMoveBeforeDiffuse();
    missile->missileBulletMove({30, -120}, 0.5f);
    // Held by a Ptr because it is still asked for its parent after it has left the field.
    const Ptr<EnemyBullet> laser = placeBullet({360, 400});
    laser->setBulletIsLaser(true, 1);
    // One tick past the half second shows what follows each first stage: the blade has dropped 260
    // units and gone 15 along its own direction, and the missile has made its offset to 390, 780
    // and fallen 10 more.
    tick(31);
    EXPECT_NEAR(curving->getRotation(), -toDegrees(0.31f), 0.01f);
    EXPECT_THAT(curving->getPosition(), isNear(Vec2{409.2f, 595.2f}, 0.5f));
    EXPECT_THAT(blade->getPosition(), isNear(Vec2{360, 640} + Vec2::fromDegrees(150) * 15));
    EXPECT_THAT(missile->getPosition(), isNear(Vec2{390, 770}));
    EXPECT_NE(laser->getParent(), nullptr);
    tick(29);
    EXPECT_EQ(laser->getParent(), nullptr);
}

TEST_F(EnemyTest, ABurstHandsItsDamageToARing) {
    EnemyBullet* egg = placeBullet({360, 900});
    egg->setEnemyBulletData(2, 30, 100);
    egg->bulletDiffuseMove("enemy_bullet/1083.png", 8);
    tick(30);
    // Zero seconds collects what is there without a tick, so the pieces are still at the point of
    // the burst. Eight in all means that the egg itself has gone.
    const auto ring = catchBullets(0);
    EXPECT_EQ(ring.size(), 8u);
    expectFlights(only(1083, ring), 15, {0, 45, 90, 135, 180, 225, 270, 315});
    EXPECT_THAT(ring.back().start, isNear(Vec2{360, 640}));
    EXPECT_THAT(ring.back().damage, testing::FieldsAre(2, 30, 100));
}

} // namespace
} // namespace support
