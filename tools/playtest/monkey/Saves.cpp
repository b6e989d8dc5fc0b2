/*
 * Makes saves by taking what saveBefore gives for a level and then varying it by dice. randomSave
 * picks one of two ways by the tutorial step: tutorialSave keeps progress and gear in line with
 * that step, while laterSave spreads progress, money and upgrades widely.
 */
#include "monkey/Saves.h"

#include "pilot/Gear.h"

namespace playtest {
namespace {

using namespace belmivo;

UserData tutorialSave(const support::GameHost& host, Dice& dice, int step) {
    // These two steps are reached before their battle is won, or by losing it.
    const int won = step == GuideFirstBattle ? 0
                    : step == GuideReward    ? dice.between(0, 1)
                    : step == GuideUpgrade   ? dice.between(1, 2)
                                             : 1;
    // The save stands before the first level not yet won: with `won` at 0 it is made for level 1,
    // with 2 for level 3.
    UserData save = saveBefore(host, {.level = won + 1});
    save.guideStep = step;
    if (step <= GuideEquip)
        save.curArmouredId = DefaultArmouredId;
    if (step <= GuideReward)
        save.owned[ArmouredKind - 1] = {};
    return save;
}

UserData laterSave(const support::GameHost& host, Dice& dice) {
    // The roll of -1 also becomes 0, which doubles the chance of the lowest difficulty. With three
    // difficulties, 0 comes up in two of four rolls.
    const int hard = std::max(dice.between(-1, DifficultyCount - 1), 0);
    UserData save = saveBefore(host, {.level = dice.between(2, CampaignLevelCount), .hard = hard});
    // saveBefore stops short of the last level, so this lets half of such saves have that one won
    // as well.
    if (save.completeLevel[hard] == CampaignLevelCount - 1)
        save.completeLevel[hard] += dice.between(0, 1);
    save.lastChosenLevel[hard] = dice.between(0, save.completeLevel[hard]);
    // Whole chapters won on the lowest difficulty set the upper bound; the division drops a
    // chapter that is only begun.
    save.bossComLevel = dice.between(0, save.completeLevel[0] / LevelsPerChapter);
    save.diamonds = dice.pick(std::array{0, 60, 400, 3000, 200'000});
    save.starCoins = dice.pick(std::array{0, 5, 40, 2000});
    save.skillNum = dice.pick(std::array{0, 0, 1, 5});
    save.killedTotal = dice.between(0, 5000);
    save.firstShowBossRush = dice.oneIn(8);
    // One save in five has no upgrades and 16 in 100 have the highest; the rest keep what
    // saveBefore gave.
    if (dice.oneIn(5)) // so that battles are lost, too
        std::ranges::fill(save.equLevel, 0);
    else if (dice.oneIn(5))
        std::ranges::fill(save.equLevel, MaxTrackLevel - 1);
    return save;
}

} // namespace

UserData randomSave(const support::GameHost& host, Dice& dice, int guideStep) {
    UserData save = guideStep == GuideDone ? laterSave(host, dice) : tutorialSave(host, dice, guideStep);
    save.soundOn = !dice.oneIn(4);
    return save;
}

} // namespace playtest
