/*
 * After a delay, a repeating update moves the layer to random offsets at a fixed rate, however
 * long a tick is, until a step count ends the shake.
 */
#include "game/battle/ShakeLayer.h"

namespace belmivo {
namespace {

constexpr float JitterSeconds = 1.0f / 30;
constexpr int JittersInShake = 20;

int randomJitter() {
    const int sign = randomNumber() % 2 == 0 ? 1 : -1;
    return sign * (10 + randomNumber() % 5);
}

} // namespace

void ShakeLayer::init() {
    run(wait(5), [this] {
        shakeScreen();
        schedule(&ShakeLayer::updateShakeScreen, TickSeconds);
    });
}

void ShakeLayer::shakeScreen() {
    offset = {};
    clock = -1;
    steps = 0;
    active = true;
}

void ShakeLayer::updateShakeScreen(float seconds) {
    if (!active)
        return;
    // The first tick only starts the clock, so time before it is not counted.
    clock = clock == -1 ? 0 : clock + seconds;
    while (active && clock >= JitterSeconds) {
        clock -= JitterSeconds;
        // Steps 1 to 19 jitter; step 20 ends the shake and puts the layer back at zero.
        active = ++steps < JittersInShake;
        offset = active ? Vec2{randomJitter(), randomJitter()} : Vec2{};
    }
    setPosition(offset);
}

} // namespace belmivo
