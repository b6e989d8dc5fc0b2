// The planes that a boss launches in place of bullets. They have no shooters and do not count as a level's enemies.
#include "game/enemies/EnemyLayer.h"

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTable.h"
#include "game/foundation/GameUIHelp.h"

namespace belmivo {
namespace {

/// The ids of the weapon records that launch planes.
enum Launcher { Hangars = 1058, Ambush = 1062, Spawner = 1063 };

constexpr int DartId = 1007;
constexpr int PlanesPerSide = 3;
// Planes 0 to 2 form the left group and 3 to 5 the right. The index modulo PlanesPerSide is the
// plane's place within its group.
constexpr int PlanesPerLaunch = 2 * PlanesPerSide;
/// From a plane's place beside the hull to its wing.
constexpr float WingInset = 150;

/// Towards the middle of the screen: 1 for the left group, -1 for the right.
float inward(int index) {
    return index < PlanesPerSide ? 1 : -1;
}

} // namespace

void EnemyLayer::autoPlane(const std::vector<int>& launch) {
    // at throws on a launch with fewer than four numbers, even for the kinds that ignore the
    // position. An unknown kind launches nothing.
    const int kind = launch.at(0), x = launch.at(1), y = launch.at(2), shot = launch.at(3);
    if (kind == Hangars) {
        createAutoPlane({x, y}, shot);
        logInfo("pos({},{}) \n", x, y);
    } else if (kind == Ambush) {
        createAutoPlane(shot);
    } else if (kind == Spawner) {
        createAutoPlane();
    }
}

void EnemyLayer::createAutoPlane(Vec2 point, int shot) {
    for (int i = 0; i < PlanesPerLaunch; ++i) {
        const int bay = i % PlanesPerSide;
        Enemy* plane = addEnemy(DartId);
        // The left group stands 250 to the left of the point and the right group 250 to the right,
        // each plane 80 below the last. Plane 4 lands at (250, -80) from the point.
        plane->setPosition(point + Vec2{-250 * inward(i), -80 * bay});
        // The position must be set by now, since the wing is placed from it, and the wing must
        // exist before the next line looks it up by index.
        createWings(plane->getPosition(), i);
        playWingAction(wingSprites[i], i);

        if (shot == 0)
            autoPlaneLineMove(plane, i, 0);
        else if (shot != 1 && shot != 2)
            continue;
        else if (bay == 0)
            autoPlaneCurveMove1(plane, i);
        else if (bay == 1)
            autoPlaneCurveMove2(plane, i);
        else if (shot == 1)
            autoPlaneLineMove(plane, i, -1);
        else
            autoPlaneCurveMove3(plane, i);
    }
}

void EnemyLayer::createWings(Vec2 point, int index) {
    // The first launch adds one wing per plane; later launches reuse the six.
    if (std::ssize(wingSprites) == PlanesPerLaunch)
        return;
    Sprite* wing = add<Sprite>({.at = point + Vec2{WingInset * inward(index), 0}, .z = -1},
                               numbered("boss_bullet/wing%d.png", index % PlanesPerSide + 1));
    wing->setFlippedX(index >= PlanesPerSide);
    wingSprites.push_back(wing);
}

void EnemyLayer::playWingAction(Sprite* wing, int index) {
    const Vec2 closing{87 * inward(index), 0};
    wing->setVisible(true);
    // The wing slides 87 outwards in one second and back in the next. It ends where it began,
    // which lets the next launch use it again.
    wing->run(moveBy(1, -closing), moveBy(1, closing));
}

void EnemyLayer::autoPlaneLineMove(Enemy* plane, int index, int straight) {
    const float tucked = WingInset * inward(index);
    // Spreads the three planes of a group, which would otherwise dive in one column: bay 0 shifts
    // 60 outwards, bay 1 shifts 30, bay 2 stays.
    const float fanOut = straight ? 0 : 30 * (index % PlanesPerSide - 2) * inward(index);
    plane->setX(plane->getX() + tucked);
    // The first second undoes the tuck, so the plane slides out from the wing while the wing
    // itself opens.
    plane->run(moveBy(1, {fanOut - tucked, 0}), moveBy(2, {0, -1300}), leaveField());
}

void EnemyLayer::autoPlaneCurveMove1(Enemy* plane, int index) {
    diveAcross(plane, index, WingInset, 400, {800, -1200});
}

void EnemyLayer::autoPlaneCurveMove2(Enemy* plane, int index) {
    diveAcross(plane, index, 100, 600, {600, -1100});
}

void EnemyLayer::autoPlaneCurveMove3(Enemy* plane, int index) {
    diveAcross(plane, index, 100, 800, {400, -1000});
}

// The plane slides out from the wing, swings slightly outwards and then curves down across to the
// other side. Multiplying by side mirrors the path. The three callers vary the plunge and the end
// to keep their curves apart.
void EnemyLayer::diveAcross(Enemy* plane, int index, float tucked, float plunge, Vec2 end) {
    const float side = inward(index);
    plane->setX(plane->getX() + tucked * side);
    plane->run(moveBy(1, {-tucked * side, 0}),
               spawn(bezierBy(2, {{-50 * side, 0}, {0, -plunge}, {end.x * side, end.y}}), rotateBy(2, -60 * side)),
               leaveField());
}

void EnemyLayer::createAutoPlane(int shot) {
    for (int i = 0; i < PlanesPerLaunch; ++i) {
        Enemy* plane = addEnemy(DartId);
        if (shot == 0) {
            plane->setPosition({100 + 100 * i, DesignHeight});
            autoPlaneLineMove1(plane, i);
        } else {
            // Three planes enter from each edge, at heights 600, 800 and 1000, with their noses
            // turned towards the middle.
            plane->setPosition({i < PlanesPerSide ? 0 : DesignWidth, 600 + 200 * (i % PlanesPerSide)});
            plane->setRotation(-90 * inward(i));
            autoPlaneCurveMove4(plane, i);
        }
    }
}

void EnemyLayer::autoPlaneLineMove1(Enemy* plane, int index) {
    // Gives 0, 1, 2, 2, 1, 0, so the outermost planes dive at once and the middle two 0.4 seconds
    // later.
    const int fromOutside = std::min(index, PlanesPerLaunch - 1 - index);
    plane->run(wait(0.2f * fromOutside), moveBy(2, {0, -1380}), leaveField());
}

void EnemyLayer::autoPlaneCurveMove4(Enemy* plane, int index) {
    const float side = inward(index);
    // Relies on the position being set already. The drop is the plane's height plus 100, so it
    // ends 100 below the bottom edge: from 600 it falls 700. The turn of 90 brings the nose back
    // to straight down.
    const Vec2 end{(360 + 200 * (index % PlanesPerSide)) * side, -(plane->getY() + 100)};
    plane->run(spawn(bezierBy(2, {{end.x - 100 * side, 0}, {end.x - 200 * side, end.y}, end}), rotateBy(2, 90 * side)),
               leaveField());
}

void EnemyLayer::createAutoPlane() {
    for (const Vec2 place : {Vec2{110, 902}, {200, 802}, {360, 756}, {520, 802}, {610, 902}}) {
        Enemy* plane = addEnemy(SwellingEnemyId);
        plane->setPosition(place);
        plane->setScale(2);
        plane->reactToHit = true;
        autoPlaneLineMove2(plane);
    }
}

void EnemyLayer::autoPlaneLineMove2(Enemy* plane) {
    // The appearing effect runs on its own sprite, so the callback holds a Ptr to keep the plane
    // valid until the effect ends. The plane may have died by then, hence the check.
    const auto appear = [this, plane = Ptr<Enemy>(plane)] {
        if (plane->isDead)
            return;
        plane->setVisible(true);
        // This action runs on the plane itself, so a plain pointer is enough; a Ptr here would
        // have the plane hold itself.
        plane->run(
            wait(7), [this, diver = plane.get()] { createGhost(diver); }, moveBy(1, {0, -1000}), leaveField());
    };
    plane->setVisible(false);
    add<Sprite>({.at = plane->getPosition(), .scale = 2}, "bullet_effect/effect18/a1.png")
        ->run(effectAnimation("bullet_effect/effect18/a%d.png", 1, 10), appear, removeSelf());
}

void EnemyLayer::createGhost(Enemy* plane) {
    plane->showTrail();
}

void EnemyLayer::hideGhost(Enemy* plane) {
    plane->hideTrail();
}

} // namespace belmivo
