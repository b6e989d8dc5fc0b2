/*
 * Plays a battle step by step through touches on the host. Dialogs are answered on every 12th step
 * and a course is chosen on every 3rd; in between, the fighter is dragged towards the last
 * destination, and each step ends by copying the score into the outcome. One finger does it all: a
 * tap lifts it first, and steering puts it down again. Stepping ends with a win, a game over or a
 * revive beyond the orders.
 */
#include "pilot/Pilot.h"

#include "game/battle/BattleRules.h"
#include "game/battle/FightMenuLayer.h"
#include "game/battle/GameOverLayer.h"
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/bosses/Boss.h"
#include "game/meta/RewardNode.h"
#include "game/player/HeroPlane.h"

namespace playtest {
namespace {

using namespace support;

constexpr float LongestBattle = 900; ///< seconds
constexpr int DialogTicks = 12;
constexpr float BombingHealth = 0.35f;

/// Dialogs are never deep in the tree, and a search of all of it would cost more than the battle.
template <class T>
T* childOfType(const Node& parent) {
    for (const auto& child : parent.getChildren())
        if (auto* match = dynamic_cast<T*>(child.get()))
            return match;
    return nullptr;
}

} // namespace

// The battle must be on the screen already, as the fight and its display are looked up here. hp_
// is read through fight_, which therefore has to stay declared before it.
Pilot::Pilot(HeadlessHost& host, Orders orders)
    : host_(host), orders_(orders), fight_(the<FightLayer>()), hud_(the<FightMenuLayer>()), start_(host.ticks()),
      hp_(fight_.heroPlane->hp) {}

const Outcome& Pilot::finish() {
    while (step()) {
    }
    return outcome_;
}

bool Pilot::step() {
    if (steps_ % DialogTicks == 0 && !answerDialogs()) {
        letGo();
        return false;
    }
    if (!orders_.idle && steps_ % Eyes::GlanceTicks == 0)
        think();
    if (orders_.idle || fight_.heroPlane->dead)
        host_.tick();
    else
        steer();
    ++steps_;
    keepLog();
    if (outcome_.seconds > LongestBattle)
        throw std::runtime_error(fmt::format("no progress: level {} does not end", g_GameInfo.level));
    return true;
}

void Pilot::keepLog() {
    const HeroPlane& fighter = *fight_.heroPlane;
    // The clamp keeps a killing blow from counting more than what was left. A revive gives a
    // negative loss, which is ignored. Falling from 100 to 70 with a maxHp of 200 adds 0.15.
    const float lost = std::exchange(hp_, std::max(fighter.hp, 0.0f)) - std::max(fighter.hp, 0.0f);
    if (lost > 0) {
        outcome_.damage += lost / fighter.maxHp;
        // Losses in successive steps are one hit; a step without loss ends it.
        outcome_.hits += !hurting_;
    }
    hurting_ = lost > 0;
    if (fight_.boss) {
        outcome_.bossSeconds += TickSeconds;
        outcome_.bossPhase = fight_.boss->phase;
    }
    // Counted in ticks, not steps, as a tap can take several.
    outcome_.seconds = static_cast<float>(host_.ticks() - start_) * TickSeconds;
    outcome_.kills = g_GameInfo.enemiesKilled;
    outcome_.enemies = g_GameInfo.enemiesProduced;
    outcome_.revives = g_GameInfo.revivesUsed;
    outcome_.diamonds = g_GameInfo.battleDiamonds;
}

bool Pilot::answerDialogs() {
    const Node& scene = *runningScene();
    if (childOfType<GameWinLayer>(fight_) || childOfType<RewardNode>(scene)) {
        outcome_.won = true;
        outcome_.stars = starsFor(outcome_.kills, outcome_.enemies);
        return false;
    }
    if (childOfType<GameOverLayer>(scene))
        return false;
    if (const auto* offer = childOfType<RelifeLayer>(scene)) {
        // At the limit the offer is left standing and the battle ends without a win.
        if (outcome_.revives >= orders_.revives)
            return false;
        tap(centerOf(*offer->root->child(OfferDialog::ConfirmTag)));
    } else if (const auto* guide = childOfType<GuideLayer>(scene); guide && guide->getHole()) {
        tap(*guide->getHole());
    }
    return true;
}

void Pilot::think() {
    const View& view = eyes_.glance(fight_);
    const Vec2 fighter = fight_.heroPlane->getPosition();
    course_ = chooseCourse(view, fighter, chooseGoal(view, fighter), course_.destination);
    if (shouldBomb()) {
        tap(centerOf(*hud_.skillButton));
        ++outcome_.bombs;
    }
}

bool Pilot::shouldBomb() const {
    const HeroPlane& fighter = *fight_.heroPlane;
    // With no skill left the button must not be tapped: answerDialogs has no answer to a
    // BuySkillLayer.
    return course_.doomed && !fighter.dead && !fighter.invincible && fighter.hp < BombingHealth * fighter.maxHp &&
           userData().skillNum > 0 && hud_.skillButton->isVisible() && hud_.skillButton->isEnabled();
}

void Pilot::steer() {
    const Vec2 fighter = fight_.heroPlane->getPosition();
    if (!finger_) {
        // On the fighter, unless that is where the buttons are.
        finger_ = Vec2{columnOffset() + fighter.x, std::clamp(fighter.y, 180.0f, 1000.0f)};
        host_.press(*finger_);
        return;
    }
    const Vec2 way = course_.destination - fighter;
    // At most 20 units: a way of (30, 40) gives (12, 16). Finger and fighter are to move by the
    // same stroke, so the finger need not be on the fighter.
    const Vec2 stroke = way.normalized() * std::min(way.length(), DragSpeed);
    // Before the finger would leave the screen it is lifted, and the next steering step puts it
    // down afresh.
    if (!Rect{{}, visibleSize()}.contains(*finger_ + stroke)) {
        letGo();
        return;
    }
    host_.slide(*finger_ += stroke);
    // A finger that came down too early, or on a mask, has no grip.
    if (fight_.heroPlane->getPosition().distance(fighter + stroke) > 1)
        letGo();
}

void Pilot::letGo() {
    // Clears the finger and lifts it in one go, so calling this with no finger down does nothing.
    if (std::exchange(finger_, std::nullopt))
        host_.lift();
}

void Pilot::tap(Vec2 location) {
    letGo();
    host_.tap(location);
}

} // namespace playtest
