/*
 * Fires the repeated volleys of an enemy. init stores the settings and, after a delay, shootBullet
 * looks up the enemy's picture number and schedules the matching volley at a fixed interval. A
 * volley picks its bullet pictures and its list of shots by shooterVariant and hands them to fire.
 * Shots from alongHull and abeam turn with the parent node, and secondOfTwo keeps the state for
 * volleys that alternate.
 */
#include "game/enemies/LittleEnemyBulletShooter.h"

#include "game/enemies/EnemyBullet.h"
#include "game/foundation/GameInfo.h"

namespace belmivo {

void LittleEnemyBulletShooter::init(int pictureId, int variant, float interval, float delay, float speed) {
    enemyPictureId = pictureId;
    shooterVariant = variant;
    shootInterval = interval;
    // Drops the fraction, so 5.9 becomes 5. Volleys with a speed factor multiply this whole number
    // and do not round again.
    bulletSpeed = std::trunc(speed);
    arm(pictureId, g_GameInfo.enemyStrength);
    // Comes last because shootBullet needs the picture number and the interval stored above.
    run(wait(delay), [this] { shootBullet(); });
}

void LittleEnemyBulletShooter::shootBullet() {
    using Self = LittleEnemyBulletShooter;
    // One entry for each picture that can shoot. A picture without one, such as 1005, gets nothing
    // scheduled and stays silent, so a new volley must be entered here as well as written.
    static constexpr std::pair<int, void (Self::*)()> Patterns[] = {
        {1003, &Self::shoot1003}, {1004, &Self::shoot1004}, {1006, &Self::shoot1006}, {1008, &Self::shoot1008},
        {1009, &Self::shoot1009}, {1010, &Self::shoot1010}, {1011, &Self::shoot1011}, {1012, &Self::shoot1012},
        {1013, &Self::shoot1013}, {1014, &Self::shoot1014}, {1015, &Self::shoot1015}, {1017, &Self::shoot1017},
        {1018, &Self::shoot1018}, {1019, &Self::shoot1019}, {1020, &Self::shoot1020}, {1021, &Self::shoot1021},
        {1022, &Self::shoot1022}, {1023, &Self::shoot1023}, {1024, &Self::shoot1024}, {1025, &Self::shoot1025},
        {1026, &Self::shoot1026},
    };
    for (const auto& [picture, volley] : Patterns)
        if (picture == enemyPictureId)
            schedule(volley, shootInterval);
}

Shooter::Shot LittleEnemyBulletShooter::alongHull(float dx, float dy) const {
    const float rotation = getParent()->getRotation();
    // The offset is given for an unturned enemy and is rotated with it, so a gun keeps its place
    // on the picture. This call takes the angle negated and in radians, while turned takes it in
    // degrees as it is.
    const Vec2 offset = getRotatePosition({dx, dy}, {}, toRadians(-rotation));
    return turned(offset.x, offset.y, rotation);
}

Shooter::Shot LittleEnemyBulletShooter::abeam(float dx, float dy) const {
    Shot shot = alongHull(dx, dy);
    // Replaces the heading alone; the place and the picture's rotation stay as alongHull set them.
    shot.heading = Vec2::fromDegrees(shot.rotation);
    return shot;
}

bool LittleEnemyBulletShooter::secondOfTwo() {
    // Answers false, true, false, true on successive calls and changes the counter each time, so a
    // volley must ask just once.
    const bool second = volleyCount > 0;
    volleyCount = second ? 0 : 1;
    return second;
}

void LittleEnemyBulletShooter::shootAimedInLine(std::string_view picture) {
    // Variant 2 adds a second bullet 50 further down the same column. Any variant but 1 and 2
    // fires nothing.
    if (shooterVariant == 1)
        fire(picture, {aimed(0, -50)});
    else if (shooterVariant == 2)
        fire(picture, {aimed(0, -50), aimed(0, -100)});
}

void LittleEnemyBulletShooter::shootAimedAbreast(std::string_view picture) {
    // The pair of variant 2 stands side by side, 30 apart, where shootAimedInLine puts it in a
    // column.
    if (shooterVariant == 1)
        fire(picture, {aimed(0, -50)});
    else if (shooterVariant == 2)
        fire(picture, {aimed(-15, -50), aimed(15, -50)});
}

void LittleEnemyBulletShooter::shoot1003() {
    shootAimedInLine("enemy_bullet/1082.png");
}

void LittleEnemyBulletShooter::shoot1004() {
    shootAimedAbreast("enemy_bullet/1016.png");
}

void LittleEnemyBulletShooter::shoot1006() {
    shootAimedInLine("enemy_bullet/1087.png");
}

void LittleEnemyBulletShooter::shoot1008() {
    // The two side shots mirror each other: x and the last two values change sign together, which
    // keeps the volley symmetrical.
    if (shooterVariant == 1)
        fire("enemy_bullet/1060.png", {slant(-20, -50, 3, -0.524f), slant(20, -50, -3, 0.524f)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1060.png", {down(0, -60), slant(-20, -40, 3, -0.524f), slant(20, -40, -3, 0.524f)});
}

void LittleEnemyBulletShooter::shoot1009() {
    // Both variants use the same four places; the course differs, straight down in 1 and aimed in
    // 2.
    if (shooterVariant == 1)
        fire("enemy_bullet/1004.png", {down(-25, -50), down(25, -50), down(-25, -100), down(25, -100)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1004.png", {aimed(-25, -50), aimed(25, -50), aimed(-25, -100), aimed(25, -100)});
}

void LittleEnemyBulletShooter::shoot1010() {
    shootAimedInLine("enemy_bullet/1089.png");
}

void LittleEnemyBulletShooter::shoot1011() {
    if (shooterVariant == 1)
        fire("enemy_bullet/1040.png", {down(0, -50), slant(-15, -40, 5, -0.0875f), slant(15, -40, -5, 0.0875f)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1040.png",
             {down(0, -80), slant(-15, -60, 5, -0.0875f), slant(15, -60, -5, 0.0875f), down(0, -40)});
}

void LittleEnemyBulletShooter::shoot1012() {
    if (shooterVariant == 1) {
        fire("enemy_bullet/1020.png", {alongHull(-20, -50), alongHull(0, -50), alongHull(20, -50)});
    } else if (shooterVariant == 2) {
        // A fire call takes one picture, so this row of five is split into three calls, from left
        // to right.
        fire("enemy_bullet/1081.png", {alongHull(-44, -27), alongHull(-24, -45)});
        fire("enemy_bullet/1016.png", {alongHull(0, -70)});
        fire("enemy_bullet/1081.png", {alongHull(24, -45), alongHull(44, -27)});
    }
}

void LittleEnemyBulletShooter::shoot1013() {
    shootAimedAbreast("enemy_bullet/1086.png");
}

void LittleEnemyBulletShooter::shoot1014() {
    if (shooterVariant == 1) {
        fire("enemy_bullet/1014.png", {down(-46, -35)});
        // The middle bullet has its own speed: with bulletSpeed 10 it flies at about 11 and draws
        // ahead of the pair.
        fire("enemy_bullet/1020.png", 1.1f * bulletSpeed, down(-1, -85));
        fire("enemy_bullet/1014.png", {down(46, -35)});
    } else if (shooterVariant == 2) {
        fire("enemy_bullet/1020.png", {down(-11, -85), down(9, -85)});
        fire("enemy_bullet/1014.png", {slant(-46, -35, 15, -0.268f), slant(46, -35, -15, 0.268f)});
    }
}

void LittleEnemyBulletShooter::shoot1015() {
    if (shooterVariant == 1) {
        // secondOfTwo is false at first, so the column starts at -45 and then changes sides with
        // each volley.
        const float x = secondOfTwo() ? 45 : -45;
        fire("enemy_bullet/1087.png", {down(x, -55), down(x, -80), down(x, -105)});
    } else {
        for (int i = 0; i < 12; ++i)
            fire("enemy_bullet/1087.png", {down(0, 0)});
    }
}

void LittleEnemyBulletShooter::shoot1017() {
    if (shooterVariant == 1)
        fire("enemy_bullet/1049.png", {aimed(0, -80), aimed(0, -120), aimed(0, -160)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1025.png", {slant(-25, -70, 15, -0.268f), down(0, -70), slant(25, -70, -15, 0.268f)});
}

void LittleEnemyBulletShooter::shoot1018() {
    if (shooterVariant == 1)
        fire("enemy_bullet/1082.png", {down(0, -70)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1019.png", {slant(-30, -70, 15, -0.268f), down(0, -70), slant(30, -70, -15, 0.268f)});
}

void LittleEnemyBulletShooter::shoot1019() {
    fire("enemy_bullet/1015.png", {aimed(0, -50)});
    if (shooterVariant == 2)
        fire("enemy_bullet/1015.png", {aimed(-15, -30), aimed(-15, -30)});
}

void LittleEnemyBulletShooter::shoot1020() {
    // Variant 2 is a single bullet at one and a half times the speed: 10 becomes 15.
    if (shooterVariant == 1)
        fire("enemy_bullet/1004.png",
             {down(-35, -70), down(35, -70), slant(-65, -70, 10, -0.176f), slant(65, -70, -10, 0.176f)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1072.png", 1.5f * bulletSpeed, down(0, -180));
}

void LittleEnemyBulletShooter::shoot1021() {
    // Variant 1 is a wedge that turns with the enemy, its tip furthest out at 105. The pair of
    // variant 2 is aimed instead.
    if (shooterVariant == 1)
        fire("enemy_bullet/1030.png",
             {alongHull(-50, -70), alongHull(-30, -80), alongHull(0, -105), alongHull(30, -80), alongHull(50, -70)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1110.png", {aimed(-45, -65), aimed(45, -65)});
}

void LittleEnemyBulletShooter::shoot1022() {
    if (shooterVariant == 1) {
        fire("enemy_bullet/1050.png", {slant(-65, -80, 10, -0.176f)});
        fire("enemy_bullet/1083.png", {down(-30, -85), down(30, -85)});
        fire("enemy_bullet/1050.png", {slant(65, -80, -10, 0.176f)});
    } else if (shooterVariant == 2) {
        // secondOfTwo starts with false, so the volley of five comes first and the volley of eight
        // follows it, in turn.
        if (secondOfTwo())
            fire("enemy_bullet/1083.png",
                 {slant(-88, -45, 0, -0.84f), slant(-65, -69, 0, -0.577f), slant(-39, -87, 0, -0.364f),
                  slant(-10, -97, 0, -0.176f), slant(10, -97, 0, 0.176f), slant(39, -87, 0, 0.364f),
                  slant(65, -69, 0, 0.577f), slant(88, -69, 0, 0.084f)});
        else
            fire("enemy_bullet/1083.png", {slant(-60, -60, 0, -0.577f), slant(-32, -77, 0, -0.268f), down(0, -85),
                                           slant(32, -77, 0, 0.268f), slant(60, -60, 0, 0.577f)});
    }
}

void LittleEnemyBulletShooter::shoot1023() {
    if (shooterVariant == 1) {
        fire("enemy_bullet/1019.png", {alongHull(-53, -50), alongHull(53, -50)});
    } else if (shooterVariant == 2) {
        // This form of fire returns the bullet, which lets the wave start at a fifth of its height
        // and grow to full size in half a second as it flies.
        EnemyBullet* wave = fire("enemy_bullet/1075.png", bulletSpeed, alongHull(0, -60));
        wave->setScaleY(0.2f);
        wave->run(scaleTo(0.5f, 1));
    }
}

void LittleEnemyBulletShooter::shoot1024() {
    if (shooterVariant == 1)
        fire("enemy_bullet/1021.png", {alongHull(-40, -100), alongHull(0, -100), alongHull(40, -100)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1019.png",
             {slant(-75, -100, 15, -0.268f), down(-25, -100), down(25, -100), slant(75, -100, 15, 0.268f)});
}

void LittleEnemyBulletShooter::shoot1025() {
    // Variant 2 keeps the centre shot and adds one 25 to each side.
    if (shooterVariant == 1)
        fire("enemy_bullet/1074.png", {down(0, -110)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1074.png", {down(-25, -110), down(0, -110), down(25, -110)});
}

void LittleEnemyBulletShooter::shoot1026() {
    // The row turns with the enemy as in alongHull, but the course is the one that abeam derives
    // from the rotation angle. The variants differ in picture as well as in number.
    if (shooterVariant == 1)
        fire("enemy_bullet/1047.png", {abeam(0, -115)});
    else if (shooterVariant == 2)
        fire("enemy_bullet/1074.png", {abeam(-50, -115), abeam(0, -115), abeam(50, -115)});
}

} // namespace belmivo
