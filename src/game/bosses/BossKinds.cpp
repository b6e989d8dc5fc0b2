/*
 * Makes the boss object for a type and gives two kinds their answers to weapon signals.
 * `createBossOfType` turns the type into a skeleton number and uses that as an index.
 */
#include "game/bosses/BossKinds.h"

#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/Notifications.h"

namespace belmivo {

namespace {

template <class Kind>
Ptr<Boss> make() {
    return create<Kind>();
}

} // namespace

Ptr<Boss> createBossOfType(int type) {
    // The position must equal the skeleton number, and entry 4 is the plain `Boss`. A number past
    // the end is not caught, so a new skeleton needs an entry here.
    constexpr std::array BySkeleton{make<Boss0>,  make<Boss1>,  make<Boss2>,  make<Boss3>, make<Boss>,
                                    make<Boss5>,  make<Boss6>,  make<Boss7>,  make<Boss8>, make<Boss9>,
                                    make<Boss10>, make<Boss11>, make<Boss12>, make<Boss13>};
    const int skeleton = GameSkeletonCache::getBossSkinId(type);
    return skeleton < 0 ? nullptr : BySkeleton[skeleton]();
}

void Boss6::registerSelfEvent() {
    observe(event::Strafer, &Boss6::onEvent);
}

void Boss6::onEvent(int signal) {
    // The flag is set only by signal 1, and further signals are ignored until the animation
    // completes.
    if (signal != 1 || std::exchange(strafing, true))
        return;
    skeleton->setTimeScale(0.3f);
    skeleton->play("strafer").onComplete([this] { strafing = false; });
}

void Boss11::registerSelfEvent() {
    observe(event::BigLightAction, &Boss11::onEvent);
}

void Boss11::onEvent(int stage) {
    if (stage != 1 && stage != 2)
        return;
    const char* animation = stage == 1 ? "out" : "back";
    skeleton->setMix("fly", animation, 0.2f);
    skeleton->queue(animation, stage + 1);
}

void Boss11::createBossFlame() {
    leftFlame = addFlame({360, belowTop(132)}, {8, 3});
}

void Boss11::setFlamePosition() {
    // The flame returns 38 higher than where `createBossFlame` put it.
    leftFlame->setVisible(true);
    leftFlame->setPosition({360, belowTop(94)});
}

} // namespace belmivo
