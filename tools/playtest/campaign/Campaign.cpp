// A new player's whole career: the order of the battles, and the curve that they draw.
#include "Commands.h"
#include "Trial.h"
#include "campaign/Shopping.h"
#include "game/battle/FightScene.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "pilot/Pilot.h"

#include <numeric>

namespace playtest {
namespace {

constexpr int BattlesADay = 12;
constexpr int SecondsADay = 24 * 60 * 60;
constexpr int MostBattles = 400;
constexpr int RevivesABattle = 1;
constexpr int ChapterCount = BossLevelCount;

// Adds up the levels won on each difficulty. Since the campaign is played in order, the sum is
// also the index of the next level for campaignLevel().
int campaignLevelsWon() {
    return std::reduce(std::begin(userData().completeLevel), std::end(userData().completeLevel));
}

int levelsWon() {
    int won = campaignLevelsWon();
    for (const auto& cleared : userData().specialCleared)
        won += static_cast<int>(std::ranges::count(cleared, 1));
    return won;
}

// Counts through all difficulties in one row, from 0, while levels count from 1: index
// CampaignLevelCount is level 1 of the second difficulty.
Battle campaignLevel(int index) {
    return {index % CampaignLevelCount + 1, index / CampaignLevelCount};
}

std::optional<Battle> openSpecial() {
    for (int index = 0; index < std::ssize(specialLvStar); ++index) {
        const int hard = index / SpecialLevelCount, special = index % SpecialLevelCount;
        // A special level needs three things: not cleared yet, every campaign level of the easier
        // difficulties won, and enough stars. specialLvStar runs through the special levels of one
        // difficulty after another, which is how index splits into hard and special.
        if (!userData().specialCleared[hard][special] && hard * CampaignLevelCount <= campaignLevelsWon() &&
            userDataManager().getAllLevelStarNum() >= specialLvStar[index])
            return Battle{FirstSpecialLevel + special, hard};
    }
    return std::nullopt;
}

std::optional<Battle> openChallenge() {
    // Each chapter completed on the first difficulty opens one more boss. With 2 bosses beaten,
    // the third needs 3 * LevelsPerChapter levels there.
    if (userData().bossComLevel >= userData().completeLevel[0] / LevelsPerChapter)
        return std::nullopt;
    return Battle{userData().bossComLevel + 1, userData().currentHard, true};
}

/// A won level to play again: in turn those that lack a star, or else the last few.
Battle replay(int turn) {
    std::vector<Battle> choice;
    for (int index = 0; index < campaignLevelsWon(); ++index)
        if (const Battle won = campaignLevel(index); userData().levelStars[won.hard][won.level - 1] < MaxStars)
            choice.push_back(won);
    // With 10 levels won and no star missing, turns 0, 1 and 2 give indices 9, 8 and 7. The max
    // keeps the index from going below the first level when fewer have been won.
    return choice.empty() ? campaignLevel(std::max(campaignLevelsWon() - 1 - turn % 3, 0))
                          : choice[turn % choice.size()];
}

// Plays battle after battle: chooseBattle picks from the save, prepare shops and opens the battle,
// and fight lets the pilot play it and books the outcome. The report must outlive this object,
// because trial_ still writes to it when destroyed.
class Career {
public:
    Career(const HostSettings& settings, Report& report) : trial_(settings, report), report_(report) {}

    void play(int chapters) {
        fmt::print("hard chapter battles lost revives bombs hits damage boss_s diamonds stars  gear, tracks\n");
        menus_.launch(false);
        while (chaptersPrinted_ < chapters) {
            const std::optional<Battle> battle = chooseBattle();
            if (!battle)
                break;
            // Ends a career that is stuck, say on a level that the pilot keeps losing. The totals
            // below are reported all the same.
            if (battles_ == MostBattles) {
                report_.fail(fmt::format("no progress: not through after {} battles", battles_));
                break;
            }
            prepare(*battle);
            fight(*battle);
            if (campaignLevelsWon() / LevelsPerChapter > chaptersPrinted_)
                printChapter();
        }
        report_.add("levels", levelsWon());
        report_.add("bosses", userData().bossComLevel);
        report_.add("battles", battles_);
        report_.add("easy_battles", easyBattles_);
        report_.add("stars", userDataManager().getAllLevelStarNum());
        report_.add("lost", lost_);
        report_.add("ticks", trial_.ticks());
    }

private:
    /// What happened on the way through one chapter, side trips included.
    struct Stretch {
        int battles = 0, lost = 0, revives = 0, bombs = 0, hits = 0, diamonds = 0;
        float damage = 0, bossSeconds = 0;
    };

    /// Onwards, with each special level as it opens and the challenges after the first difficulty. Two defeats in a
    /// row send the player to earn something elsewhere.
    std::optional<Battle> chooseBattle() {
        // The count falls back to 0 only with a win, so the detours go on until one is won. A
        // challenge that was just fought is not tried twice running; a replay comes between.
        if (defeatsInARow_ >= 2 && userData().guideStep == GuideDone) {
            const auto challenge = openChallenge();
            return challenge && challenge != last_ ? *challenge : replay(replays_++);
        }
        if (const auto special = openSpecial())
            return special;
        if (const auto challenge = openChallenge(); challenge && campaignLevelsWon() >= CampaignLevelCount)
            return challenge;
        // Reached when nothing on the side is open, so this is the normal way forward.
        if (campaignLevelsWon() < DifficultyCount * CampaignLevelCount)
            return campaignLevel(campaignLevelsWon());
        // The campaign is through, but the last special level still lacks stars. Replays earn
        // them, and when nothing is left to earn or open, the career is over.
        if (userDataManager().getAllLevelStarNum() < specialLvStar.back())
            return replay(replays_++);
        return std::nullopt;
    }

    void prepare(Battle battle) {
        // A new day begins after battles 12, 24 and so on. The game is launched again with the
        // clock moved on, straight to the list that the next battle needs.
        if (battles_ > 0 && battles_ % BattlesADay == 0) {
            trial_.setClock(trial_.getClock() + SecondsADay);
            menus_.launch(battle.boss);
        }
        menus_.followTutorial();
        // The tutorial may have started a battle by itself, and then there is nothing left to
        // open.
        if (findNode<FightScene>())
            return;
        // Until the tutorial is done, the player neither shops nor changes gear. Shopping happens
        // on the list and dressing on the preparation screen, hence the two separate steps.
        const bool tutored = userData().guideStep == GuideDone;
        if (tutored)
            collectAndUpgrade(menus_);
        menus_.openPreparation(battle);
        if (tutored)
            dress(menus_);
        menus_.play();
    }

    void fight(Battle battle) {
        // Read before the battle, so the one that wins the last level of the first difficulty
        // still counts as easy.
        easyBattles_ += userData().completeLevel[0] < CampaignLevelCount;
        const Outcome outcome = Pilot(trial_, {.revives = RevivesABattle}).finish();
        menus_.leaveBattle();
        ++battles_;
        last_ = battle;
        lost_ += !outcome.won;
        defeatsInARow_ = outcome.won ? 0 : defeatsInARow_ + 1;

        ++stretch_.battles;
        stretch_.lost += !outcome.won;
        stretch_.revives += outcome.revives;
        stretch_.bombs += outcome.bombs;
        stretch_.hits += outcome.hits;
        stretch_.damage += outcome.damage;
        stretch_.diamonds += outcome.won ? outcome.diamonds : 0;
        // Overwritten and not added up: the row shows the battle that completed the chapter.
        stretch_.bossSeconds = outcome.bossSeconds;
    }

    /// Damage is in fighters a battle, and the diamonds are those picked up in battles that were won.
    void printChapter() {
        // Takes the numbers and starts the next stretch at zero. A battle has always been booked
        // before this runs, so the division by s.battles is sound.
        const Stretch s = std::exchange(stretch_, {});
        fmt::print("{:4} {:7} {:7} {:4} {:7} {:5} {:4} {:6.2f} {:6.0f} {:8} {:5}  {}\n",
                   chaptersPrinted_ / ChapterCount, chaptersPrinted_ % ChapterCount + 1, s.battles, s.lost, s.revives,
                   s.bombs, s.hits, s.damage / static_cast<float>(s.battles), s.bossSeconds, s.diamonds,
                   userDataManager().getAllLevelStarNum(), describeGear());
        ++chaptersPrinted_;
    }

    Trial trial_;
    Report& report_;
    // Holds a reference to trial_, so it has to be declared after it.
    Menus menus_{trial_};
    Battle last_;
    Stretch stretch_;
    int chaptersPrinted_ = 0;
    int battles_ = 0;
    int easyBattles_ = 0;
    int lost_ = 0;
    int defeatsInARow_ = 0;
    int replays_ = 0;
};

} // namespace

void playCampaign(const HostSettings& settings, Report& report, std::optional<int> chapters) {
    Career(settings, report).play(chapters.value_or(INT_MAX));
}

} // namespace playtest
