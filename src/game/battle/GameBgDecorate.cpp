/*
 * Lets scenery drift down behind the battle. The layer looks up the level's kind of scenery and
 * interval in a table, then sends a piece from above the screen at each interval. A piece moves
 * itself, and once it is below the screen it hands itself back to the layer. The layer keeps such
 * pieces in a pool and dresses them anew, so a piece must be reset before it is used again.
 */
#include "game/battle/GameBgDecorate.h"

#include "game/battle/GameBgLayer.h"
#include "game/foundation/foundation.h"

namespace belmivo {
namespace {

struct Kind {
    int variants = 1;
    int speed = 300;
    // Lies outside the range of random variants, so a ball comes only from its own timer: with 4
    // variants, the ball is number 5.
    int ballVariant = 0; ///< 0 is no ball
};

constexpr int BallSpeed = 100;
constexpr float BallInterval = 20;

Kind kindOf(int type) {
    constexpr Kind kinds[] = {{2, 170}, {2, 150}, {3, 300}, {1, 300}, {2, 300}, {2, 170}, {4, 200, 5}, {9, 200, 10}};
    // The rows follow the order of the types, from Cranes to Asteroids, and the first type takes
    // row 0. Any other type gets the defaults instead of reading past the table.
    return type >= Cranes && type <= Asteroids ? kinds[type - 1] : Kind{};
}

float halfWidth() {
    return visibleSize().width / 2;
}

} // namespace

void GameBgDecorate::init() {
    picture = add<Sprite>({.scale = 2}, "game_bg_decorate/decorate_1_1.png");
    size = picture->getContentSize() * 2;
}

// Type and variant must be stored first, because the position and the speed are worked out from
// them.
void GameBgDecorate::setDecorate(int newType, int newVariant) {
    type = newType;
    variant = newVariant;
    picture->setPicture(numbered("game_bg_decorate/decorate_%d_%d.png", type, variant));
    setDecoratePos();
    setDecorateMoveSpeed();
    scheduleUpdate();
    picture->setScale(type > Towers ? 1 : 2);
}

void GameBgDecorate::setDecorateMoveSpeed() {
    // Variants start at 1, so a kind whose ballVariant is 0 never takes the ball's speed.
    speed = variant == kindOf(type).ballVariant ? BallSpeed : kindOf(type).speed;
}

void GameBgDecorate::setDecoratePos() {
    switch (type) {
    case Cranes:
        if (variant == 2)
            place(1, halfWidth());
        break;
    case Vortices:
        // Between 15 and 30 percent, which is 38 to 76 out of 255.
        picture->setOpacity(std::floor(randomInt(15, 30) / 100.0f * 255));
        picture->run(repeatForever(rotateBy(5, 90)));
        break;
    case Fronds: // the layer chooses their side
        break;
    case Towers:
        variant == 1 ? setLeft() : place(1, halfWidth());
        break;
    case Asteroids:
        // These variants are centred on the left or right edge, so half of the picture lies off
        // the screen.
        if (variant >= 3 && variant <= 6)
            place(0.5f, randomInt(1, 100) > 50 ? halfWidth() : -halfWidth());
        else
            place(0.5f, 0);
        break;
    default:
        variant == kindOf(type).ballVariant ? place(0.5f, 0) : placeAtRandom();
    }
}

// x counts from the piece's own origin, which the layer puts mid-screen. Anchor 0 with
// -halfWidth() thus lines up the left edge, and anchor 1 with halfWidth() the right.
void GameBgDecorate::place(float anchorX, float x) {
    picture->setAnchor({anchorX, 0.5f});
    picture->setPosition({x, 0});
}

void GameBgDecorate::placeAtRandom() {
    const float width = picture->getContentSize().width;
    // Keeps the whole picture on the screen: 720 wide with a picture of 200 allows -260 to 260.
    // Pictures of 700 or more are simply centred.
    const int reach = static_cast<int>(halfWidth() - width / 2);
    place(0.5f, width >= 700 ? 0 : randomInt(-reach, reach));
}

void GameBgDecorate::setLeft() {
    place(0, -halfWidth());
}

void GameBgDecorate::setRight() {
    picture->setFlippedX(true);
    place(1, halfWidth());
}

// Undoes the mirroring, the fading and the endless turning, which would otherwise carry over to
// the next use.
void GameBgDecorate::unused() {
    picture->setFlippedX(false);
    picture->setOpacity(255);
    picture->stopAllActions();
}

void GameBgDecorate::update(float seconds) {
    const float y = getY() - speed * seconds;
    // At this height the centre is half a piece below the edge. The piece is taken off its parent
    // here, so it is not moved any further.
    if (y <= -size.height / 2)
        static_cast<GameBgDecorateLayer*>(getParent())->recycleDecorate(this);
    else
        setY(y);
}

void GameBgDecorateLayer::init() {
    initDecorateInfo();
    if (type == NoDecorations)
        return;
    schedule(&GameBgDecorateLayer::createDecorate, interval);
    if (kindOf(type).ballVariant != 0) {
        // The first ball is sent at once, later ones every 20 seconds.
        createBall();
        schedule(&GameBgDecorateLayer::createBall, BallInterval);
    }
}

void GameBgDecorateLayer::initDecorateInfo() {
    const CSVParser::Csv& table = loadTable(SceneryTable);
    // Row 0 is skipped. If several rows name the level, the last one wins; if none does, type and
    // interval keep their initial values.
    for (std::size_t row = 1; row < table.size(); ++row) {
        if (table[row].intAt(SceneryLevelColumn) != g_GameInfo.level)
            continue;
        type = table[row].intAt(DecorationColumn);
        interval = table[row].intAt(DecorationIntervalColumn);
    }
}

int GameBgDecorateLayer::getDecorateId() const {
    const int variants = kindOf(type).variants;
    return variants > 1 ? randomInt(1, variants) : 1;
}

Ptr<GameBgDecorate> GameBgDecorateLayer::getDecorate() {
    if (pool.empty())
        return create<GameBgDecorate>();
    // Held in a local Ptr, so the piece outlives its removal from the pool.
    const Ptr<GameBgDecorate> decorate = pool.back();
    pool.pop_back();
    return decorate;
}

GameBgDecorate* GameBgDecorateLayer::send(int variant, float x) {
    const Ptr<GameBgDecorate> decorate = getDecorate();
    decorate->setDecorate(type, variant);
    addChild(decorate, {.at = {x, decorate->getDecorateSize().height / 2 + DesignHeight}});
    return decorate;
}

void GameBgDecorateLayer::createDecorate() {
    GameBgDecorate* decorate = send(getDecorateId(), halfWidth());
    // Fronds take turns, the first on the left, the next on the right.
    if (type == Fronds)
        edgeCount++ % 2 == 0 ? decorate->setLeft() : decorate->setRight();
}

void GameBgDecorateLayer::createBall() {
    send(kindOf(type).ballVariant, DesignWidth / 2);
}

void GameBgDecorateLayer::recycleDecorate(GameBgDecorate* decorate) {
    decorate->unused();
    // Stored in the pool before it leaves its parent, so that a reference remains and the piece is
    // not destroyed.
    pool.emplace_back(decorate);
    decorate->removeFromParent();
}

} // namespace belmivo
