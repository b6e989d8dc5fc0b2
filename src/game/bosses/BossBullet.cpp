/*
 * Places a flying shot by its time in flight, not by adding steps: the position is the start plus
 * heading times speed times elapsed seconds. A change of course therefore needs a new start
 * through launch. On entry the shot builds its picture and applies its record before the start is
 * fixed. Timers then switch it between waiting and flying, and update moves it only while it
 * flies. The end of the flight and leaving the screen are posted as events, for others to act on.
 */
#include "game/bosses/BossBullet.h"

#include "engine/skeleton/Skeleton.h"
#include "game/foundation/Notifications.h"

namespace belmivo {

namespace {

/// A shot record's "state".
enum Manner { Spinning = 1, Stretching = 2, Scattering = 3, NeverStopping = 5, WithoutOffset = 6 };
constexpr int StopsBlinking = 1;

} // namespace

void BossBullet::onEnter() {
    createSP();
    // Taken after createSP, which may shift the shot by the record's offset.
    startPos = getPosition();
    init();
}

void BossBullet::init() {
    scheduleUpdate();
    bulletAutoStopToMove();
    refreshBulletState();
}

void BossBullet::createSP() {
    if (record.state != WithoutOffset)
        setPosition(getPosition() + Vec2{record.x, record.y});
    createBullet();
    hitSize = display->getContentSize();
    speed = static_cast<std::uint16_t>(record.speed);
    angle = record.rotate;
    runTime = record.time;
    initAction();
    // This follows initAction because a scattering shot changes its angle there.
    turnTo(angle);
}

void BossBullet::createBullet() {
    if (kind == SkeletonBullet) {
        display = add<Skeleton>({}, name + ".json", name + ".atlas");
        display->setContentSize({400, 400});
    } else {
        display = body = add<Sprite>({}, name);
    }
}

void BossBullet::initAction() {
    if (record.state == Spinning) {
        display->run(forever(rotateBy(1, -360)));
    } else if (record.state == Stretching) {
        display->setScale(0.3f, 0.4f);
        display->run(scaleTo(1, 1, 0.5f));
    } else if (record.state == Scattering) {
        angle += static_cast<float>(PlayerData::getRandomAngle(30));
    }
}

void BossBullet::bulletAutoStopToMove() {
    if (!isSet(record.delay))
        return;
    scheduleOnce("stopToMove", record.delay, [this] {
        // A stopped shot is on its way out and must not be set flying again by a late timer.
        if (state == Stopped)
            return;
        setPicture("boss_bullet/blue_bullet_tail.png");
        state = Flying;
    });
}

void BossBullet::refreshBulletState() {
    if (record.time <= 0 || record.state == NeverStopping)
        return;
    scheduleOnce("refreshBulletState", record.time, [this] {
        if (state != Stopped)
            state = Waiting;
    });
}

void BossBullet::update(float seconds) {
    rotateBulletByHero();
    if (state != Flying)
        return;

    elapsed += seconds;
    float flown = elapsed;
    // The flight ends no later than the tick in which its timer stops it, or "over" would never be posted.
    if (!reached && runTime > 0.01f && elapsed + 0.55f * TickSeconds >= runTime) {
        reached = true;
        // The last step is cut to the exact length, so 2 seconds at speed 300 end 600 units from
        // the start, whatever the tick. A shot that is still flying later goes on from its elapsed
        // time.
        flown = runTime;
    }
    setPosition(startPos + heading(angle) * (flown * static_cast<float>(speed)));
    whereDropDown();

    if (reached && !std::exchange(overPosted, true)) {
        stopAction();
        post(event::Over, this);
    } else if (isOffScreen()) {
        eraseBullet();
    }
}

void BossBullet::rotateBulletByHero() {
    if (state == Waiting && isSet(record.delay) && target)
        turnTo(bearing(getPosition(), target->getPosition()));
}

void BossBullet::turnTo(float degrees) {
    angle = degrees;
    // A heading of -90, straight down, gives a rotation of 0, so the pictures are drawn pointing
    // down.
    display->setRotation(-(angle + 90));
}

void BossBullet::whereDropDown() {
    if (kind == DropDownBullet && getY() <= 450) {
        angle = -90;
        // Without a new start, the new angle would apply to the whole distance flown so far and
        // the shot would jump.
        launch(speed);
    }
}

void BossBullet::stopAction() {
    if (record.stopType == StopsBlinking)
        display->run(forever(fadeOut(0.3f), fadeIn(0.3f)));
}

bool BossBullet::isOffScreen() const {
    const auto [width, height] = display->getContentSize();
    // The screen is widened by the picture's own size on every side, so a skeleton of 400 by 400
    // may go 400 units past an edge before it is erased.
    return !Rect(-width, -height, visibleSize().width + 2 * width, visibleSize().height + 2 * height)
                .contains(getPosition() + Vec2{columnOffset(), 0});
}

void BossBullet::eraseBullet() {
    post(event::Delete, this);
}

void BossBullet::launch(int unitsPerSecond) {
    state = Flying;
    speed = unitsPerSecond;
    startPos = getPosition();
    elapsed = 0;
}

void BossBullet::runCircleAction(int radius, Vec2 centre, int direction) {
    circleRadius = radius;
    circleCentre = centre;
    circleDirection = direction;
    schedule(&BossBullet::circleAction, TickSeconds);
}

void BossBullet::circleAction(float seconds) {
    runTime += seconds;
    if (state == Stopped)
        return;
    if (runTime < 4) {
        // At 90 degrees a second, four seconds from a clock of 0 make one full turn.
        const float turned = runTime * 90 * static_cast<float>(circleDirection);
        return setPosition(circleCentre + heading(angle + turned) * static_cast<float>(circleRadius));
    }
    unschedule(&BossBullet::circleAction);
    // A time of 0 also tells update that the flight has no planned end, so it lasts until the shot
    // leaves the screen.
    runTime = 0;
    state = Flying;
}

void BossBullet::play(std::function<void()> done) {
    // A sprite bullet has no such animation: nothing plays, and done is not called.
    if (auto* skeleton = dynamic_cast<Skeleton*>(display)) {
        skeleton->clearTracks();
        skeleton->play("bomb").onComplete(std::move(done));
    }
}

const Rect& BossBullet::getRect(RectMode mode) {
    // Other than for beams, only the middle counts: a picture of 100 by 50 hurts within 60 by 30.
    // The result is a reference to one member, which the next call overwrites.
    const float share = mode == BeamRect ? 1 : 0.6f;
    const Size size{share * hitSize.width * display->getScaleX() * getScaleX(),
                    share * hitSize.height * display->getScaleY() * getScaleY()};
    const Vec2 anchor = mode == CoreRect && kind == SkeletonBullet ? Vec2{0.5f, 0.5f} : display->getAnchor();
    const Vec2 position = mode == BeamRect ? toBattle(getPosition()) : getPosition();
    return bulletRect = {position - size.at(anchor.x, anchor.y), size};
}

Vec2 BossBullet::toBattle(Vec2 point) const {
    // Bosses, parts and their holders only ever move, and the boss layer lies at the battle's origin.
    for (const Node* holder = getParent(); holder && !dynamic_cast<const Layer*>(holder); holder = holder->getParent())
        point += holder->getPosition();
    return point;
}

void BossBullet::announce(const Rect& area) {
    setVisible(false);
    warning = area;
}

void BossBullet::strike() {
    setVisible(true);
    warning.reset();
}

void BossBullet::setPicture(std::string_view frame) {
    if (body)
        body->setPicture(frame);
}

void BossBullet::playFrames(Action animation) {
    if (body)
        body->run(std::move(animation));
}

} // namespace belmivo
