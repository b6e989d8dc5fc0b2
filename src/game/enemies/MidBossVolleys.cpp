// What each mid-boss fires in each phase, and when the phase ends.
#include "game/enemies/EnemyBulletShooter.h"

#include "game/enemies/EnemyBullet.h"
#include "game/enemies/LittleBoss.h"

namespace belmivo {
namespace {

// fire multiplies a shot's heading by one of these. Headings made by down, turned and toward have
// length 1, so for those the constant is the bullet's whole speed.
constexpr float Slow = littleBossBulletSpeed[0];
constexpr float Medium = littleBossBulletSpeed[1];
constexpr float Fast = littleBossBulletSpeed[2];

// Pointers to LittleBoss methods. The routines hand one to endAfter or endPhase to say which kind
// of phase is ending, so a routine moved to another phase needs another pointer.
constexpr auto StartOver = &LittleBoss::shootStartOver;
constexpr auto SideOver = &LittleBoss::shootSideOver;
constexpr auto MiddleOver = &LittleBoss::shootMiddleOver;
constexpr auto ThirdOver = &LittleBoss::shootThirdPosOver;

// The turn repeats without end, on top of the rotation the bullet already has: 180 gives one full
// turn a second, 360 gives two.
void spin(EnemyBullet* bullet, float degreesInHalfASecond) {
    bullet->run(repeatForever(rotateBy(0.5f, degreesInHalfASecond)));
}

} // namespace

// Volleys that several routines fire.

void EnemyBulletShooter::fireDartWedge() {
    // The outer darts lean away from the middle. A rotation of 10 becomes the heading -90 - 10 =
    // -100, a little left of straight down, and -10 becomes -80. The picture and the path stay in
    // line because turned derives one from the other.
    fire("enemy_bullet/1008.png", Fast,
         {turned(-100, -70, 10), down(-25, -120), down(0, -150), down(25, -120), turned(100, -70, -10)});
}

// Three parallel bullets leave to the left at -110 degrees and three to the right at -70. The gap
// below the enemy starts 100 wide, from -50 to 50, and widens as they fall.
void EnemyBulletShooter::fireSplitRanks() {
    fire("enemy_bullet/1049.png", Slow,
         {turned(-130, -145, 20), turned(-90, -145, 20), turned(-50, -145, 20), turned(50, -145, -20),
          turned(90, -145, -20), turned(130, -145, -20)});
}

// Seven shards, 10 degrees apart, from heading -120 on the left to -60 on the right. The offsets
// bend with the headings so that the volley starts as an arc.
void EnemyBulletShooter::fireShardFan() {
    fire("enemy_bullet/1039.png", Medium,
         {turned(-90, -65, 30), turned(-60, -85, 20), turned(-30, -100, 10), down(0, -110), turned(30, -100, -10),
          turned(60, -85, -20), turned(90, -65, -30)});
}

// The headings step by 10 degrees but leave out -90, so there is an opening straight below the
// enemy. toward keeps the orbs' pictures upright whatever way they fly.
void EnemyBulletShooter::fireOrbFan() {
    fire("enemy_bullet/1083.png", Slow,
         {toward(-93, -81, -120), toward(-74, -107, -110), toward(-43, -120, -100), toward(43, -120, -80),
          toward(74, -107, -70), toward(93, -81, -60)});
}

void EnemyBulletShooter::fireScatteringBlades(std::string_view picture, float spinDegrees) {
    // Three groups of three blades: left, middle and right of the enemy. In each group the left
    // blade gets 150, the lowest -90 and the right one 30, which are 120 degrees apart, so a group
    // breaks up evenly.
    static constexpr std::pair<Vec2, int> Blades[] = {
        {{-110, -60}, 150}, {{-85, -85}, -90}, {{-60, -60}, 30}, {{-25, -155}, 150}, {{0, -180}, -90},
        {{25, -155}, 30},   {{60, -60}, 150},  {{85, -85}, -90}, {{110, -60}, 30},
    };
    for (const auto& [offset, direction] : Blades) {
        // place leaves the blade without a flight, so no speed appears here. The direction is set
        // before the move is started.
        EnemyBullet* blade = place(picture, offset);
        spin(blade, spinDegrees);
        blade->setDiffuseRotate(direction);
        blade->bulletMoveBeforeDiffuse();
    }
}

void EnemyBulletShooter::fireMissiles(std::initializer_list<Glide> missiles) {
    for (const auto& [offset, glide] : missiles)
        place("enemy_bullet/1107.png", offset)->missileBulletMove(glide, 0.5f);
}

// Only the right-hand bullet is described; the left one mirrors its x, its rotation and its curve.
// With {55, -55} and 30, the left bullet starts at (-55, -55) turned by 30, the right one at (55,
// -55) turned by -30.
void EnemyBulletShooter::fireCurvingPair(std::string_view picture, Vec2 right, float splay) {
    place(picture, {-right.x, right.y}, splay)->bulletCurveMove(0.01f);
    place(picture, right, -splay)->bulletCurveMove(-0.01f);
}

// The models' own routines.

void EnemyBulletShooter::shoot2001_start() {
    // The muzzle changes sides with the count: x is -90 for the first volley and -90 + 160 = 70
    // for the second.
    const float x = -90.0f + 160 * volleyCount;
    fire("enemy_bullet/1025.png", Slow, {toward(x, -70, -100), toward(x, -70, -90), toward(x, -70, -80)});
    endAfter(2, StartOver);
}

void EnemyBulletShooter::shoot2001_side() {
    // With the count at 2 or more the call fires nothing, but it still reaches endAfter.
    if (volleyCount < 2)
        fire("enemy_bullet/1113.png", Fast, {down(-80, -80), down(80, -80)});
    endAfter(2, SideOver);
}

void EnemyBulletShooter::shoot2001_middle() {
    // fire multiplies the whole heading by Slow, so dividing by it here keeps the sideways drift
    // at 0.8816 whatever Slow is. Only the fall follows the constant. Each muzzle sends one bullet
    // to either side, and the inner two cross below the enemy.
    constexpr float Slope = 0.8816f / Slow;
    if (volleyCount < 5)
        fire("enemy_bullet/1025.png", Slow,
             {slant(-80, -70, 0, -Slope), slant(-80, -70, 0, Slope), slant(80, -70, 0, -Slope),
              slant(80, -70, 0, Slope)});
    endAfter(5, MiddleOver);
}

void EnemyBulletShooter::shoot2002_start() {
    fire("enemy_bullet/1056.png", 20, down(0, -140));
    endAfter(2, StartOver);
}

void EnemyBulletShooter::shoot2002_side() {
    fire("enemy_bullet/1019.png", Slow, aimed(0, -100));
    endAfter(2, SideOver, 0.3f);
}

// Each of the two muzzles fires a pair that opens by 30 degrees, with headings of -105 and -75.
void EnemyBulletShooter::shoot2002_middle() {
    fire("enemy_bullet/1021.png", Medium,
         {turned(-80, -70, 15), turned(-80, -70, -15), turned(80, -70, 15), turned(80, -70, -15)});
    endAfter(10, MiddleOver, 0.5f);
}

void EnemyBulletShooter::shoot2002_OneThird_1() {
    fire("enemy_bullet/1021.png", Medium, {turned(-20, -100, 30), down(0, -100), turned(20, -100, -30)});
    endAfter(3, ThirdOver);
}

void EnemyBulletShooter::shoot2002_OneThird_2() {
    fire("enemy_bullet/1056.png", 20, down(0, -140));
    endAfter(2, ThirdOver);
}

void EnemyBulletShooter::shoot2003_start() {
    fire("enemy_bullet/1091.png", Slow, {turned(-20, -100, 30), down(0, -100), turned(20, -100, -30)});
    endAfter(3, StartOver);
}

void EnemyBulletShooter::shoot2003_side() {
    fire("enemy_bullet/1060.png", Medium, aimed(0, -100));
    endAfter(4, SideOver);
}

// Two rings of twelve bullets, one every 30 degrees, circle the point where the enemy stands at
// this moment. The steps of 0.05 and -0.05 turn them in opposite ways.
void EnemyBulletShooter::shoot2003_middle_1() {
    const Vec2 centre = getParent()->getPosition();
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const Vec2 outward = Vec2::fromDegrees(degrees);
        // The radius given to rotateBullet matches the distance at which the bullet was placed.
        // Change both together, or the bullet will not start on its own circle.
        place("enemy_bullet/1086.png", outward * 120)->rotateBullet(centre, 120, 0.05f);
        place("enemy_bullet/1086.png", outward * 180)->rotateBullet(centre, 180, -0.05f);
    }
}

void EnemyBulletShooter::shoot2003_middle_2() {
    fireCurvingPair("enemy_bullet/1109.png", {55, -55}, 30);
}

void EnemyBulletShooter::shoot2003_OneThird() {
    fire("enemy_bullet/1109.png", Medium, {down(-80, -55), down(-40, -55), down(40, -55), down(80, -55)});
}

void EnemyBulletShooter::shoot2004_start() {
    // The signs are the reverse of a fan's: the left bullet heads right and the right one left, so
    // they cross about 112 units below the muzzles (30 / tan 15).
    fire("enemy_bullet/1064.png", Fast, {turned(-30, -55, -15), turned(30, -55, 15)});
    endAfter(2, StartOver);
}

void EnemyBulletShooter::shoot2004_middle() {
    // The angle is 30, 20, then 10 degrees over the three volleys, so the paths cross lower each
    // time: about 52, 82 and 170 units below the muzzles, from 30 / tan(angle).
    const float crossing = 30.0f - 10 * volleyCount;
    fire("enemy_bullet/1064.png", Fast, {turned(-30, -55, -crossing), turned(30, -55, crossing)});
    endAfter(3, MiddleOver);
}

// On each side the outer bullet drifts outwards and the inner one inwards, 5 degrees off straight
// down. The inner two meet only about 630 units below.
void EnemyBulletShooter::shoot2004_OneThird() {
    fire("enemy_bullet/1061.png", Slow,
         {turned(-100, -95, 5), turned(-55, -95, -5), turned(55, -95, 5), turned(100, -95, -5)});
}

void EnemyBulletShooter::shoot2004_move() {
    // Each shot is 1.4 faster than the one before and so gains on it. The sixth, with a count of
    // 5, flies at Slow + 7.
    fire("enemy_bullet/1086.png", Slow + 1.4f * volleyCount, down(0, -55));
    // No endAfter is called in this routine, so it moves the count on itself; without this line
    // the speed would stay the same.
    ++volleyCount;
}

void EnemyBulletShooter::shoot2005_side() {
    // The aim is worked out from each bullet's own starting place, so the four paths are not
    // parallel but close in on the fighter.
    fire("enemy_bullet/1101.png", Medium, {aimed(-65, -95), aimed(-45, -80), aimed(45, -80), aimed(65, -95)});
}

void EnemyBulletShooter::shoot2005_middle_1() {
    // On both sides the sideways glides run -30, 0, 30 from left to right, so missiles that start
    // only 10 apart are sent away from one another.
    fireMissiles({{{-90, 0}, {-30, -120}},
                  {{-80, -20}, {0, -120}},
                  {{-70, -40}, {30, -120}},
                  {{70, -40}, {-30, -120}},
                  {{80, -20}, {0, -120}},
                  {{90, 0}, {30, -120}}});
    endAfter(2, MiddleOver, 1);
}

void EnemyBulletShooter::shoot2005_middle_2() {
    // Two missiles share each starting point; only the opposite sideways glides, -20 and 20, part
    // them.
    fireMissiles({{{-60, 0}, {-20, -140}}, {{-60, 0}, {20, -140}}, {{60, 0}, {-20, -140}}, {{60, 0}, {20, -140}}});
    endAfter(4, MiddleOver, 1);
}

void EnemyBulletShooter::shoot2005_move() {
    fire("enemy_bullet/1107.png", Medium, {down(-80, -60), down(80, -60)});
}

void EnemyBulletShooter::shoot2006_side() {
    fire("enemy_bullet/1049.png", Slow, aimed(0, -130));
    endAfter(4, SideOver);
}

void EnemyBulletShooter::shoot2006_middle_1() {
    // The beam gets a place and a length but no flight, since place does not set a bullet moving.
    const auto laser = [this](Vec2 offset) {
        EnemyBullet* beam = place("enemy_bullet/1079.png", offset);
        beam->setScaleY(3);
        beam->setBulletIsLaser(true, 1);
    };
    // The first volley is a single beam down the middle. Later ones are a pair, 90 to either side,
    // which leaves the middle open.
    if (volleyCount == 0) {
        laser({0, -540});
    } else {
        laser({-90, -525});
        laser({90, -525});
    }
    endAfter(2, MiddleOver, 1.3f);
}

void EnemyBulletShooter::shoot2006_middle_2() {
    fireDartWedge();
    endAfter(3, MiddleOver, 0.5f);
}

void EnemyBulletShooter::shoot2006_OneThird() {
    fireSplitRanks();
}

void EnemyBulletShooter::shoot2007_side() {
    fire("enemy_bullet/1006.png", Fast, aimed(0, -210));
}

void EnemyBulletShooter::shoot2007_middle_1() {
    fire("enemy_bullet/1012.png", Slow, {turned(-60, -95, 15), down(0, -125), turned(60, -95, -15)});
    endAfter(2, MiddleOver);
}

void EnemyBulletShooter::shoot2007_middle_2() {
    fire("enemy_bullet/1086.png", Slow,
         {turned(-120, -60, 30), turned(-80, -90, 20), turned(-40, -110, 10), down(0, -120), turned(40, -110, -10),
          turned(80, -90, -20), turned(120, -60, -30)});
    endPhase(MiddleOver, 0.5f);
}

void EnemyBulletShooter::shoot2007_OneThird_1() {
    fire("enemy_bullet/1069.png", Fast, down(0, -230));
    endAfter(2, ThirdOver);
}

void EnemyBulletShooter::shoot2007_OneThird_2() {
    // The egg is placed without a flight and drawn at double size. bulletDiffuseMove takes over
    // from there, and is given the egg's own picture.
    EnemyBullet* egg = place("enemy_bullet/1086.png", {0, -135});
    egg->setScale(2);
    egg->bulletDiffuseMove("enemy_bullet/1086.png", 8);
    endPhase(ThirdOver, 0.5f);
}

void EnemyBulletShooter::shoot2008_side() {
    fire("enemy_bullet/1008.png", Fast, {down(-105, -115), down(0, -150), down(105, -100)});
}

void EnemyBulletShooter::shoot2008_middle() {
    fire("enemy_bullet/1062.png", Medium, {turned(-40, -115, 30), down(0, -115), turned(40, -115, -30)});
    endAfter(3, MiddleOver, 1);
}

void EnemyBulletShooter::shoot2008_middle_2() {
    // The third argument of down tilts only the picture. All five fall straight down and keep
    // their spacing, unlike bullets made with turned.
    fire("enemy_bullet/1020.png", Medium,
         {down(-50, -145, -15), down(-20, -160, -10), down(0, -180), down(20, -160, 10), down(50, -145, 15)});
    endAfter(5, MiddleOver, 1.5f);
}

void EnemyBulletShooter::shoot2008_move() {
    fire("enemy_bullet/1008.png", Medium, {down(-105, -115), down(105, -115)});
}

void EnemyBulletShooter::shoot2009_start() {
    fireScatteringBlades("enemy_bullet/1097.png", 180);
}

void EnemyBulletShooter::shoot2009_side() {
    // The loop is needed because only the single-shot form of fire returns the bullet that spin
    // wants. Aiming sets the rotation first, and the spin then adds to it.
    for (const Shot& saw : {aimed(-88, 5), aimed(88, 5)})
        spin(fire("enemy_bullet/1099.png", Medium, saw), 180);
}

void EnemyBulletShooter::shoot2009_middle() {
    for (int point = 0; point < 6; ++point)
        spin(fire("enemy_bullet/1097.png", 5, toward(0, 0, 15 * volleyCount + 60 * point)), 180);
    endAfter(10, MiddleOver);
}

void EnemyBulletShooter::shoot2009_OneThird() {
    fireScatteringBlades("enemy_bullet/1100.png", 360);
}

void EnemyBulletShooter::shoot2010_side() {
    fire("enemy_bullet/1008.png", Medium, {aimed(-60, -60), aimed(60, -60)});
    endAfter(4, SideOver);
}

void EnemyBulletShooter::shoot2010_middle() {
    fire("enemy_bullet/1014.png", Slow,
         {turned(-70, -140, 10), turned(-50, -140, 10), down(-10, -140), down(10, -140), turned(50, -140, -10),
          turned(70, -140, -10)});
    endAfter(3, MiddleOver, 0.5f);
}

void EnemyBulletShooter::shoot2010_move_1() {
    fire("enemy_bullet/1047.png", Medium, down(0, -180));
}

void EnemyBulletShooter::shoot2010_move_2() {
    fire("enemy_bullet/1008.png", Medium, {down(-65, -110), down(0, -180), down(65, -110)});
}

void EnemyBulletShooter::shoot2011_start() {
    fireShardFan();
    endAfter(3, StartOver);
}

// The inner arc covers rotations from 20 to -20, the outer one from 60 to 20 and from -20 to -60.
// Together the fifteen shards fly in thirteen directions, 10 degrees apart, with 20 and -20 used
// twice.
void EnemyBulletShooter::shoot2011_middle() {
    fire("enemy_bullet/1039.png", Slow,
         {turned(-60, -65, 20), turned(-30, -75, 10), down(0, -80), turned(30, -75, -10), turned(60, -65, -20)});
    fire("enemy_bullet/1039.png", Slow,
         {turned(-155, -104, 60), turned(-135, -126, 50), turned(-112, -147, 40), turned(-85, -156, 30),
          turned(-56, -159, 20), turned(56, -159, -20), turned(85, -156, -30), turned(112, -147, -40),
          turned(135, -126, -50), turned(155, -104, -60)});
    endPhase(MiddleOver, 0.5f);
}

void EnemyBulletShooter::shoot2011_middle_2() {
    fireShardFan();
    endAfter(3, MiddleOver);
}

void EnemyBulletShooter::shoot2011_OneThird() {
    // With no splay both bullets start out straight down in rotation, and only the opposite curves
    // separate them.
    fireCurvingPair("enemy_bullet/1117.png", {70, -80}, 0);
    endAfter(5, ThirdOver);
}

void EnemyBulletShooter::shoot2011_move_1() {
    fire("enemy_bullet/1003.png", Slow * 1.4f, aimed(0, -105));
}

// Only the steep sides of a fan, with rotations of 40 to 60 either way, so the space below the
// enemy stays clear.
void EnemyBulletShooter::shoot2011_move_2() {
    fire("enemy_bullet/1039.png", Slow,
         {turned(-133, -28, 60), turned(-113, -50, 50), turned(-90, -71, 40), turned(90, -71, -40),
          turned(113, -50, -50), turned(133, -28, -60)});
}

void EnemyBulletShooter::shoot2012_start() {
    fire("enemy_bullet/1028.png", Medium, {toward(-50, -160, -105), toward(0, -220, -90), toward(50, -160, -75)});
}

void EnemyBulletShooter::shoot2012_side() {
    fire("enemy_bullet/1115.png", Fast, {aimed(-50, -80), aimed(50, -80)});
}

void EnemyBulletShooter::shoot2012_middle() {
    // Three ribs in the first two volleys, five afterwards. Rib -2 starts at x = -110 with
    // rotation 30 and so leans outwards to the left; rib 2 mirrors it.
    const int reach = volleyCount < 2 ? 1 : 2;
    for (int rib = -reach; rib <= reach; ++rib)
        fire("enemy_bullet/1024.png", Fast, turned(55 * rib, -145, -15 * rib));
    endAfter(5, MiddleOver);
}

void EnemyBulletShooter::shoot2012_OneThird() {
    fireOrbFan();
    endAfter(3, ThirdOver);
}

void EnemyBulletShooter::shoot2012_OneThird_2() {
    // shoot2012_start does not end a phase, so this routine does. An ending added there would also
    // take effect here and in shoot2014_start.
    shoot2012_start();
    endPhase(ThirdOver, 0.2f);
}

void EnemyBulletShooter::shoot2013_start() {
    fireDartWedge();
    endAfter(3, StartOver, 0.5f);
}

void EnemyBulletShooter::shoot2013_middle() {
    // The borrowed routine brings its phase ending along. The two middles are swapped against
    // those of 2011, and a change to either one alters both models.
    shoot2011_middle_2();
}

void EnemyBulletShooter::shoot2013_middle_2() {
    shoot2011_middle();
}

void EnemyBulletShooter::shoot2013_OneThird() {
    fireSplitRanks();
}

void EnemyBulletShooter::shoot2014_start() {
    shoot2012_start();
}

void EnemyBulletShooter::shoot2014_middle_1() {
    shoot2012_middle();
}

void EnemyBulletShooter::shoot2014_middle_2() {
    // The star's angle comes from this shooter's own count, so the borrowed pattern turns here
    // just as it does for 2009.
    shoot2009_middle();
}

void EnemyBulletShooter::shoot2014_OneThird() {
    fireOrbFan();
    // Reports to a different LittleBoss method from the one ThirdOver stands for, so the alias
    // cannot be used.
    endAfter(3, &LittleBoss::shootOneThirdPosOver);
}

void EnemyBulletShooter::shoot2014_TwoThird() {
    shoot2009_OneThird();
}

} // namespace belmivo
