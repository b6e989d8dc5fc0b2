// The formations that a level script can send in. docs/levels.md describes them for a level designer.
#include "game/enemies/EnemyLayer.h"

#include "game/enemies/Enemy.h"

namespace belmivo {
namespace {

constexpr float Centre = DesignWidth / 2;
constexpr float TicksPerSecond = 60;
constexpr int NoCarrier = -1;

Action curve(float seconds, const Bezier& path, float turn) {
    return spawn(bezierTo(seconds, path), rotateBy(seconds, turn));
}

Action face(float rotation) {
    return [rotation](Node& plane) { plane.setRotation(rotation); };
}

/// Flies straight on until the plane is off the screen.
void startLine(Enemy* plane, Vec2 velocity) {
    plane->setEnemyMoveSpeed(velocity);
    plane->scheduleUpdate();
}

Action line(Vec2 velocity) {
    return [velocity](Node& plane) { startLine(static_cast<Enemy*>(&plane), velocity); };
}

} // namespace

/// The planes of one script row, and the measures that their places and paths are made of.
class EnemyLayer::Squad {
public:
    Squad(EnemyLayer& layer, const QueueInfo& queue)
        : origin(getEnemyAppearPos(queue.appearPos)), size(Enemy::pictureSize(queue.enemyId)), layer(layer),
          queue(queue) {}

    /// Paths are written for the left side; these turn them round for a squad that comes from the right.
    float side() const { return origin.x < Centre ? 1 : -1; }
    float across(float x) const { return side() > 0 ? x : DesignWidth - x; }
    Action mirrored(float seconds, Vec2 control1, Vec2 control2, Vec2 end, float turn) const {
        const auto flip = [this](Vec2 point) { return Vec2{across(point.x), point.y}; };
        return curve(seconds, {flip(control1), flip(control2), flip(end)}, side() * turn);
    }
    /// 1 for a squad that comes in at the screen's middle or below it, else -1.
    float climb() const { return origin.y > visibleSize().height / 2 ? -1 : 1; }

    /// Half a plane outward from the appear position, and half a plane beyond the screen's side.
    Vec2 besideOrigin() const { return {origin.x - side() * size.width / 2, origin.y}; }
    Vec2 besideScreen(float y) const { return {across(-size.width / 2), y}; }

    /// Seconds between members on a curve, and on a straight line, where they keep 30 units apart.
    float pathSpacing() const { return 0.2f * size.height / 46; }
    float lineSpacing() const { return secondsFor(size.height + 30); }
    float secondsFor(float distance) const { return std::abs(distance) / (queue.speed * TicksPerSecond); }

    Enemy* place(Vec2 at, bool carriesDrop, float shooterDelay) const {
        Enemy* plane = layer.addEnemy(queue.enemyId);
        plane->setPosition(at);
        if (carriesDrop)
            plane->setDrop2Info(queue.dropId2, queue.dropNum2);
        plane->createLittleEnemyBulletShooter(queue.shooterVariant, shooterDelay, queue.bulletSpeed);
        return plane;
    }
    Enemy* place(Vec2 at, bool carriesDrop) const { return place(at, carriesDrop, queue.shooterDelay); }

    /// A way that the members take one after another. The rotation is that of the left side.
    struct Lane {
        Vec2 start;
        float rotation;
        Action flight;
        int carrier = NoCarrier;
    };
    void follow(float spacing, std::initializer_list<Lane> lanes) const {
        for (int i = 0; i < queue.count; ++i) {
            for (const Lane& lane : lanes) {
                Enemy* plane = place(lane.start, i == lane.carrier, (spacing + queue.shooterDelay) * i);
                plane->setRotation(side() * lane.rotation);
                plane->run(wait(spacing * i), lane.flight);
            }
        }
    }
    /// One lane of curves, at whose end the planes leave.
    void followPath(int carrier, Vec2 start, float rotation, const Action& path) const {
        follow(pathSpacing(), {{start, rotation, sequence(path, layer.leaveField()), carrier}});
    }

    /// A leader above the screen, with two planes ahead of its wings.
    std::array<Enemy*, 3> placeTrio(float x) const {
        const Vec2 leader{x, visibleSize().height + 120};
        return {place(leader, true), place(leader + size.at(-0.5f, -1), false),
                place(leader + size.at(0.5f, -1), false)};
    }

    const Vec2 origin;
    const Size size;

private:
    EnemyLayer& layer;
    const QueueInfo& queue;
};

void EnemyLayer::productEnemyQueue(const QueueInfo& queue) {
    if (queue.count < 1)
        return;
    const int carrier = queue.dropId2 != 0 ? randomInt(0, queue.count - 1) : NoCarrier;
    // clang-format off
    switch (queue.type) {
    case 0: return product1000(queue, carrier);
    case 1: return product1001(queue, carrier);
    case 2: return product1002(queue, carrier);
    case 3: return product1003(queue, carrier);
    case 4: return product1004(queue, carrier);
    case 5: return product1005(queue, carrier);
    case 6: return product1006(queue, carrier);
    case 8: return product1008(queue, carrier);
    case 9: return product1009(queue, carrier);
    case 10: return product1010(queue, carrier);
    case 11: return product1011(queue, carrier);
    case 12: return product1012(queue, carrier);
    case 13: return product1013(queue);
    case 14: return product1014(queue, carrier);
    case 15: return product1015(queue);
    case 16: return product1016(queue);
    case 17: return product1017(queue);
    case 20: return product1020(queue);
    }
    // clang-format on
}

// A column: down from the top edge, or across from a side.
void EnemyLayer::product1000(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    if (squad.origin.y >= visibleSize().height)
        squad.follow(squad.lineSpacing(), {{squad.origin, 0, line({0, -queue.speed}), carrier}});
    else
        squad.follow(squad.lineSpacing(),
                     {{squad.besideOrigin(), -90, line({squad.side() * queue.speed, 0}), carrier}});
}

// A U-turn back to the side it came from.
void EnemyLayer::product1001(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float y = squad.origin.y, climb = squad.climb();
    squad.followPath(carrier, squad.besideOrigin(), -90,
                     squad.mirrored(3 * queue.speed, {400, y + 200 * climb}, {400, y + 600 * climb},
                                    {0, y + 800 * climb}, -180 * climb));
}

// A dip across the screen.
void EnemyLayer::product1002(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float x = squad.across(squad.origin.x), y = squad.origin.y;
    squad.followPath(carrier, squad.besideOrigin(), -30,
                     squad.mirrored(1.5f * queue.speed, {x + 200, y - 400}, {x + 520, y - 400}, {720, y}, -120));
}

// A loop down through the middle.
void EnemyLayer::product1003(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float y = squad.origin.y, seconds = 3 * queue.speed;
    squad.followPath(carrier, squad.besideOrigin(), -120,
                     sequence(squad.mirrored(seconds, {480, y + 440}, {840, y - 340}, {360, y - 440}, 210),
                              squad.mirrored(seconds, {-120, y - 340}, {240, y + 440}, {720, y}, 210)));
}

// Pairs that climb from a side to the top.
void EnemyLayer::product1004(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const bool left = squad.side() > 0;
    const float x = (left ? squad.besideOrigin() : squad.besideScreen(0)).x, seconds = 3 * queue.speed;
    const Action outer = squad.mirrored(seconds, {360, 830}, {600, 1060}, {400, 1280}, -120);
    const Action inner = squad.mirrored(seconds, {left ? 280 : 300, 910}, {520, 1140}, {320, 1280}, -120);
    squad.follow(squad.pathSpacing(), {{{x, 600}, -90, sequence(outer, leaveField()), carrier},
                                       {{x, 680}, -90, sequence(inner, leaveField())}});
}

// A climb across the screen.
void EnemyLayer::product1005(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float y = squad.origin.y, side = squad.side();
    const Bezier path{{400 - 120 * side, y + 10}, {400 + 120 * side, y + 320}, {squad.across(720), y + 640}};
    squad.followPath(carrier, squad.besideOrigin(), -120, curve(3 * queue.speed, path, -45 * side));
}

// A glide from a top corner to the middle of the far side.
void EnemyLayer::product1006(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float side = squad.side();
    const Bezier path{{400 - 120 * side, 960}, {400 + 120 * side, 650}, {squad.across(720), 640}};
    squad.followPath(carrier, squad.besideScreen(1280), -30, curve(3 * queue.speed, path, -60 * side));
}

// A loop up through the middle.
void EnemyLayer::product1008(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float y = squad.origin.y, seconds = 3 * queue.speed;
    squad.followPath(carrier, squad.besideScreen(y), -60,
                     sequence(squad.mirrored(seconds, {580, y - 340}, {840, y + 700}, {360, y + 600}, -210),
                              squad.mirrored(seconds, {-120, y + 700}, {140, y - 340}, {720, y}, -210)));
}

// Pairs that come down the middle and split.
void EnemyLayer::product1009(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float half = std::trunc(squad.size.width / 2), top = visibleSize().height;
    const float spacing = (squad.size.height + 30) / 400;
    const auto split = [&](Enemy* plane, int i, const Bezier& path, float turn) {
        plane->run(wait(spacing * i), moveBy(0.5f, {0, -200}), curve(2 * queue.speed, path, turn), leaveField());
    };
    for (int i = 0; i < queue.count; ++i) {
        const bool rightCarries = i == carrier && randomInt(1, 100) <= 50;
        split(squad.place({Centre - half, top}, i == carrier && !rightCarries, spacing * i + queue.shooterDelay), i,
              {{380 - half, 700}, {200 - half, 450}, {0, 440}}, 75);
        split(squad.place({Centre + half, top}, rightCarries, (spacing + queue.shooterDelay) * i), i,
              {{340, 700}, {520, 450}, {720, 440}}, -75);
    }
}

// A diagonal stream.
void EnemyLayer::product1010(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const Action flight = line(Vec2{squad.side(), squad.climb()} * queue.speed);
    squad.follow(squad.lineSpacing(),
                 {{squad.besideScreen(squad.origin.y), -90 - 45 * squad.climb(), flight, carrier}});
}

// Three diagonal streams.
void EnemyLayer::product1011(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const Vec2 top = squad.besideOrigin();
    const Action flight = line(Vec2{squad.side(), -1} * queue.speed);
    squad.follow(squad.lineSpacing(),
                 {{top, -45, flight}, {top - Vec2{0, 200}, -45, flight, carrier}, {top - Vec2{0, 400}, -45, flight}});
}

// A block of three, four or six that comes straight down.
void EnemyLayer::product1012(const QueueInfo& queue, int) {
    const Squad squad(*this, queue);
    // Places are in plane sizes from the appear position.
    const auto block = [&](int carrier, std::initializer_list<Vec2> places) {
        for (int i = 0; const Vec2 place : places)
            startLine(squad.place(squad.origin + squad.size.at(place.x, place.y), i++ == carrier), {0, -queue.speed});
    };
    if (queue.count == 3)
        block(0, {{0, 0}, {-0.5f, -1}, {0.5f, -1}});
    else if (queue.count == 4)
        block(3, {{0, 0}, {-0.5f, 1}, {0.5f, 1}, {0, 2}});
    else if (queue.count == 6)
        block(0, {{0, 0}, {-0.5f, 1}, {0.5f, 1}, {-1, 2}, {0, 2}, {1, 2}});
}

// One plane that patrols until it is killed.
void EnemyLayer::product1013(const QueueInfo& queue) {
    const Squad squad(*this, queue);
    const float leftEnd = squad.size.width / 2, beat = DesignWidth - squad.size.width;
    const Action patrol =
        forever(moveBy(squad.secondsFor(beat), {beat, 0}), moveBy(squad.secondsFor(beat), {-beat, 0}));
    Enemy* plane = squad.place(squad.origin, true);
    plane->run(moveBy(squad.secondsFor(350), {0, -350}),
               moveTo(squad.secondsFor(squad.origin.x - leftEnd), {leftEnd, squad.origin.y - 350}),
               [plane, patrol] { plane->run(patrol); });
}

// A zig-zag across and back.
void EnemyLayer::product1014(const QueueInfo& queue, int carrier) {
    const Squad squad(*this, queue);
    const float side = squad.side(), climb = squad.climb(), seconds = squad.secondsFor(DesignWidth);
    const float out = -90 - 30 * climb;
    const Action flight = sequence(moveBy(seconds, {DesignWidth * side, 415 * climb}), face(-out * side),
                                   moveBy(seconds, {-DesignWidth * side, 415 * climb}), leaveField());
    squad.follow(squad.lineSpacing(), {{squad.besideOrigin(), out, flight, carrier}});
}

// One gun platform that stays until it is killed.
void EnemyLayer::product1015(const QueueInfo& queue) {
    const Squad squad(*this, queue);
    squad.place(squad.origin, true)->run(moveBy(squad.secondsFor(350), {0, -350}));
}

// A trio that bounces off a side.
void EnemyLayer::product1016(const QueueInfo& queue) {
    const Squad squad(*this, queue);
    for (Enemy* plane : squad.placeTrio(squad.across(240)))
        moveEnemy(plane);
}

void EnemyLayer::moveEnemy(Enemy* plane) {
    constexpr float Tan30 = 0.5774f;
    const float outward = plane->getX() < Centre ? -1 : 1;
    const float toSide = outward < 0 ? plane->getX() : DesignWidth - plane->getX();
    plane->run(moveBy(1, {0, -350}), moveBy(toSide / 240, {outward * toSide, -toSide / Tan30}),
               moveBy(1, {-outward * 360, -360}), moveTo(0.5f, {Centre, -200}), leaveField());
}

// A leader whose escort peels off to both sides.
void EnemyLayer::product1017(const QueueInfo& queue) {
    const auto [leader, left, right] = Squad(*this, queue).placeTrio(Centre);
    const Action approach = moveBy(2, {0, -350});
    const float y = left->getY() - 350;
    leader->run(approach, moveBy(6, {0, -1050}), leaveField());
    left->run(approach, curve(3, {{350, y - 200}, {200, y - 400}, {0, y - 600}}, 90), leaveField());
    right->run(approach, curve(3, {{370, y - 200}, {520, y - 400}, {720, y - 600}}, -90), leaveField());
}

// An unarmed wall.
void EnemyLayer::product1020(const QueueInfo& queue) {
    const float width = Enemy::pictureSize(queue.enemyId).width;
    const float gap = queue.count > 1 ? (700 - width) / (queue.count - 1) : 0;
    for (int i = 0; i < queue.count; ++i) {
        Enemy* plane = addEnemy(queue.enemyId);
        plane->setPosition({width / 2 + 10 + i * gap, visibleSize().height + 120});
        startLine(plane, {0, -queue.speed});
    }
}

} // namespace belmivo
