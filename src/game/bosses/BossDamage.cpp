// How a boss takes damage: the hit flash, the change of form, the shield and its death.
#include "game/bosses/Boss.h"

#include "game/bosses/BossBulletEmit.h"
#include "game/foundation/foundation.h"

#include <random>

namespace belmivo {

namespace {

// Takes a boss from its hits to its death. Reports from the weapon parts and the unique skill both
// end in `setHarm`, which either switches to the second phase, with fresh health and the shield's
// cycle, or calls `die`. A hit also tints the part's slot, and `update` fades that tint away.
// Death runs in a chain: `dieBomb` sets off a series of blasts, one of them starts
// `dieLightAction`, and that posts `BossDie` at its end.
enum SparkTag { LeftSpark = 1, MiddleSpark, RightSpark };

/// Shared by all deaths of a launch, so that the first is the longest.
struct DeathCounter {
    int left = 10;
};

// The generator in `dieBomb` has a fixed seed, so only these signs make the blasts' places differ
// between deaths.
float randomSign() {
    return randomNumber() % 2 == 0 ? -1 : 1;
}

} // namespace

void Boss::setHarm(float damage) {
    // Keeps hits that arrive after death from starting it again.
    if (hp <= 0)
        return;
    hp -= damage;
    // Surplus damage is dropped: with 30 left, a hit of 80 still starts the second phase at
    // `fullHp`. `dealChangeData` posts `ChangeBar` before the refresh below, which then reports
    // 100 percent of the new bar.
    if (hp <= 0 && phase == 1) {
        playEffect("sound/boss_change_2.mp3");
        clearAllBullets();
        dealChangeData();
        playChange();
        post(event::ClearEnemys);
        if (shield)
            showShield();
    } else if (hp <= 0) {
        die();
    }
    refreshProgress();
}

void Boss::refreshProgress() {
    // The percentage is cut to a whole number, so 5 of 2000 is reported as 0 while the boss still
    // lives.
    post(event::RefreshBar, static_cast<int>(hp / stat.barHp * 100));
}

void Boss::onHarm(const std::vector<int>& damageAndPart) {
    setHarm(static_cast<float>(damageAndPart.at(0)));
    initWarningColor(damageAndPart.at(1));
}

void Boss::onEvent(int partNo) {
    breakPart(partNo);
}

void Boss::onUniqueskill() {
    // It goes through `setHarm`, so it can itself bring on the second phase or the death.
    setHarm(userData().guideStep == GuideReward ? fullHp : static_cast<float>(fullHp * 0.1));
}

warningData* Boss::findDataByID(int partNo) {
    const auto found = std::ranges::find(warnings, partNo, &warningData::partNo);
    return found == warnings.end() ? nullptr : &*found;
}

void Boss::initWarningColor(int partNo) {
    const bool green = typeId == MedusaType || typeId == DragonType;
    for (warningData& warning : warnings) {
        // Entries without a slot are never marked here, which is why `update` can use the slot of
        // a flashing entry unchecked.
        if (warning.partNo == partNo && warning.slot) {
            warning.flashing = true;
            warning.slot->color = green ? Tint{0, 0.5f, 0, 0.7f} : Tint{1, 0.41f, 0.4f, 0.7f};
        }
    }
}

void Boss::update(float) {
    for (warningData& warning : warnings) {
        if (!warning.flashing)
            continue;
        Tint& color = warning.slot->color;
        // Each call adds 0.1 whatever the time passed, so a channel at 0 needs about ten calls.
        // The cap at 1 lets the colour become exactly the default `Tint`, which ends the flash.
        for (float* channel : {&color.r, &color.g, &color.b, &color.a})
            *channel = std::min(*channel + 0.1f, 1.0f);
        warning.flashing = color != Tint{};
    }
}

void Boss::clearAllBullets() {
    for (BossBulletEmit* part : emitters1) {
        part->eraseAllBullets();
        if (part->powerNode)
            part->powerNode->setVisible(false);
    }
}

void Boss::dealChangeData() {
    phase = 2;
    clock = 0;
    firedCount = 0;
    post(event::ChangeBar, int{SecondPhaseBegan});
    hp = stat.barHp = fullHp;
}

void Boss::playChange() {
    hideFlames();
    post(event::BossStartChange);
    suspended = true;
    skeleton->setVisible(true);
    if (typeId == PhoenixType)
        skeleton->setTimeScale(0.8f);
    skeleton->play("change").onComplete([this] {
        // The boss may have died during the animation; without the check on `hp`, the flames that
        // `dieBomb` hid could come back.
        suspended = false;
        if (hp > 0)
            setFlamePosition();
        playEffect("sound/boss_change_3.mp3");
        post(event::BossEndChange);
        skeleton->play("empty", 1);
        skeleton->loop("fly", 1);
    });
}

void Boss::pauseAll() {
    skeleton->pause();
    post(event::ClearBossBullet);
    for (BossBulletEmit* part : emitters)
        part->hp = 0;
    paused = true;
}

void Boss::resumeAll() {
    skeleton->resume();
    paused = false;
}

void Boss::createShield() {
    if (shield || typeId != ShieldedType)
        return;
    shield = add<Sprite>({.at = {360, belowTop(300)}, .visible = false}, "boss_bullet/shield.png");
    auto addSpark = [this](int tag, Vec2 at, float rotation) {
        shield->add<Sprite>({.at = at, .z = -1, .tag = tag, .rotation = rotation, .visible = false},
                            "bullet_effect/effect17/a4.png");
    };
    addSpark(LeftSpark, {113, 195}, 58);
    addSpark(MiddleSpark, {314, 82}, 0);
    addSpark(RightSpark, {515, 205}, -58);
}

void Boss::showShield() {
    const float cycle = record->timeline.empty() ? 0 : record->timeline.back();
    // Visibility and `shieldUp` change together. With a `cycle` of 5 the shield is up for 5.7 s,
    // including its growing and shrinking, and down for 6.2 s, including the four small pulses of
    // 0.3 s.
    auto raise = [this](bool up) -> Action { return [this, up] { shield->setVisible(shieldUp = up); }; };
    shield->run(forever(scaleTo(0, 0), scaleTo(0.3f, 0.1f), scaleTo(0.3f, 0.05f), scaleTo(0.3f, 0.15f),
                        scaleTo(0.3f, 0.1f),                                             //
                        raise(true), scaleTo(0.1f, 1.2f), scaleTo(0.2f, 1), wait(cycle), //
                        scaleTo(0.2f, 1.3f), scaleTo(0.2f, 0), raise(false), wait(cycle)));
}

bool Boss::hitShiled(const Rect& rect) {
    // Neither the shield's existence nor `shieldUp` is tested here, so callers must do both.
    const Vec2 centre = shield->getPosition() + getPosition();
    if (!rect.intersectsCircle(centre, shield->getContentSize().height * 0.5f - 20))
        return false;
    const float halfSpark = shield->child(MiddleSpark)->getContentSize().width * 0.5f;
    // With the centre at 360 and half a spark of 40, a rectangle ending at 300 lights the left
    // spark, one starting at 410 the right, and one that reaches between them the middle.
    shieldAction(rect.right() + halfSpark < centre.x ? LeftSpark
                 : rect.x > centre.x + halfSpark     ? RightSpark
                                                     : MiddleSpark);
    return true;
}

void Boss::shieldAction(int tag) {
    Node* spark = shield->child(tag);
    // A spark that is still playing is not restarted; `hide` at its end frees it for the next hit.
    if (spark->isVisible())
        return;
    spark->setVisible(true);
    spark->setScale(2);
    spark->run(effectFrames("effect17/a", 0, 8, 12), hide());
}

void Boss::clearBoss() {
    for (BossBulletEmit* part : emitters) {
        // Set directly instead of through `setHarm`, so the parts vanish without blasts or `Break`
        // posts of their own.
        part->hp = 0;
        part->setVisible(false);
        part->eraseAllBullets();
    }
}

void Boss::die() {
    hp = 0;
    if (typeId == MedusaType)
        gameSound().stopAllEffect();
    post(event::ClearEnemys);
    clearBoss();
    dieBomb();
    if (shield) {
        // The cycle of `showShield` runs forever and would raise the shield again after it is
        // hidden.
        shield->stopAllActions();
        shield->setVisible(shieldUp = false);
    }
    post(event::ChangeBar, int{BossDied});
    logInfo("boss is die !!!!!!");
}

void Boss::dieBomb() {
    hideFlames();
    playEffect("sound/boss_die.mp3");
    auto blastEnded = [this] {
        int& left = singleton<DeathCounter>().left;
        if (left % 2 == 1)
            playEffect("sound/boss_die.mp3");
        if (--left == 0) {
            dieLightAction();
            left = 6;
        }
    };

    std::minstd_rand samples(1);
    std::normal_distribution<float> spread(0, 100);
    std::normal_distribution<float> size(0.5f, 0.3f);
    // The loop makes one blast more than `left`. The first death has 11: the tenth brings the
    // counter to 0 and starts the light about 3.2 s in, and the last lowers the reset 6 to 5.
    // Later deaths thus have 6 blasts, with the light after the fifth.
    for (int i = 0; i <= singleton<DeathCounter>().left; ++i) {
        const Vec2 offset{spread(samples) * randomSign(), spread(samples) * randomSign() + 65};
        const float scale = size(samples);
        const bool central = i == 3;
        add<Sprite>(
            {.at = skeleton->getPosition() + (central ? Vec2{} : offset), .z = 1001, .scale = central ? 1 : scale})
            ->run(wait(0.3f * static_cast<float>(i)), effectFrames("effect9/bomb", 1, 8, 16), blastEnded, removeSelf());
    }
}

void Boss::dieLightAction() {
    add<Sprite>({.at = skeleton->getPosition(), .z = 1002, .scale = 4}, "bullet_effect/effect10/bomb1.png")
        ->run(spawn(effectFrames("effect10/bomb", 1, 9, 24),
                    sequence(wait(0.01f), [this] { skeleton->run(fadeOut(0.2f)); })),
              [this] {
                  setVisible(false);
                  post(event::BossDie);
              });
}

} // namespace belmivo
