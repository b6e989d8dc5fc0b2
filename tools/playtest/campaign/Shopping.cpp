/*
 * Decides what the player spends diamonds and star coins on, and has Menus do the tapping.
 * Diamonds go to track upgrades on the list and to new pieces on the preparation screen, so the
 * upgrades hold back when a wanted piece is near in price. Both leave a reserve untouched.
 * Decisions are read from the current save, which is why the order of the errands matters.
 */
#include "campaign/Shopping.h"

#include "game/meta/EquipmentRules.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace belmivo;

/// The easy levels that open each kind's slot.
constexpr std::array LevelsForSlot{1, 1, 3, 9};
constexpr int LevelsForWheel = 2;
/// Diamonds that are kept for two revives.
constexpr int Reserve = 60;

bool isSlotOpen(int kind) {
    return userData().completeLevel[0] >= LevelsForSlot[kind - 1];
}

// Searches from the best model down; 0 means that none of the kind is owned.
int bestOwnedModel(int kind) {
    int model = ModelsPerKind;
    while (model > 0 && !userDataManager().hasEqument(equipmentId(kind, model)))
        --model;
    return model;
}

int priceOf(int id) {
    return userDataManager().getEqumentDataById(id).intAt(EquipmentColumn::UnlockPrice);
}

/// The cheapest piece that betters an owned one, or 0. While the bosses still give pieces, only an empty slot is
/// filled.
int pieceToSaveFor() {
    int wanted = 0;
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        const int model = bestOwnedModel(kind);
        const bool worthIt = model == 0 || userData().completeLevel[0] == CampaignLevelCount;
        const int id = equipmentId(kind, model + 1);
        // The checks run from left to right, so prices are looked up only for a model that exists
        // and a wanted piece that is set.
        if (isSlotOpen(kind) && worthIt && model < ModelsPerKind && (wanted == 0 || priceOf(id) < priceOf(wanted)))
            wanted = id;
    }
    return wanted;
}

std::vector<int> affordableUpgrades() {
    // A copy to spend from, so that a whole series of upgrades can be planned before the first
    // tap.
    UserData plan = userData();
    const int limit = std::min(trackLimit(plan.completeLevel[0]) - 1, MaxTrackLevel);
    // Attack helps in every second of a battle, and a piece is worth several upgrades.
    const auto dearness = [&](int track) {
        const int level = plan.equLevel[track];
        // A track at its limit is never chosen. An attack upgrade at 300 competes as if it cost
        // 100.
        return level >= limit ? INT_MAX : upgrad_cost[track][level] / (track == AttackTrack ? 3 : 1);
    };
    const int wanted = pieceToSaveFor();
    std::vector<int> tracks;
    for (;;) {
        const int track =
            std::ranges::min({AttackTrack, HpTrack, WingmanTrack, MissileTrack, DefenceTrack}, {}, dearness);
        // Stops to save up: with a wanted piece at 500, a dearness of 120 is too much, as 5 * 120
        // is 600.
        if (dearness(track) == INT_MAX || (wanted != 0 && priceOf(wanted) < 5 * dearness(track)))
            return tracks;
        // Pays the price of the old level and raises it in one go.
        plan.diamonds -= upgrad_cost[track][plan.equLevel[track]++];
        // Checked before the track is listed, so the upgrade that would touch the reserve is left
        // out.
        if (plan.diamonds < Reserve)
            return tracks;
        tracks.push_back(track);
    }
}

} // namespace

// The wheel and the achievements come first, so that whatever they bring in is there when the
// upgrades are worked out.
void collectAndUpgrade(Menus& menus) {
    if (userData().isFreeLottery && userData().completeLevel[0] >= LevelsForWheel)
        menus.spinWheel();
    menus.claimAchievements();
    menus.upgrade(affordableUpgrades());
}

void dress(Menus& menus) {
    // A piece at 200 is bought only with 260 in hand.
    if (const int id = pieceToSaveFor(); id != 0 && userData().diamonds >= priceOf(id) + Reserve)
        menus.wear(id);
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        const int id = equipmentId(kind, bestOwnedModel(kind));
        if (isSlotOpen(kind) && equipmentModel(id) > 0 && wornId(userData(), kind) != id)
            menus.wear(id);
    }
    // Star by star, the fighter always one ahead.
    for (int stars = 1; stars <= MaxStars + 1; ++stars) {
        for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
            const int id = wornId(userData(), kind);
            const int due = std::min(kind == ArmouredKind ? stars : stars - 1, MaxStars);
            if (!userDataManager().hasEqument(id) || userDataManager().getEqumentReallyStar(id) >= due)
                continue;
            // Ends the shopping instead of trying the next kind, so the coins are saved for the
            // star whose turn it is.
            if (userData().starCoins < nextStarPrice(id))
                return;
            menus.addStar(kind);
        }
    }
}

std::string describeGear() {
    std::string text;
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        const int id = wornId(userData(), kind);
        const std::string stars(userDataManager().getEqumentReallyStar(id), '*');
        // Padded to eight characters, to keep the columns of the chapter table in line.
        text += fmt::format("{:<8}", id == 0 ? "-" : std::to_string(id) + stars);
    }
    return fmt::format("{}{}", text, fmt::join(userData().equLevel, "/"));
}

} // namespace playtest
