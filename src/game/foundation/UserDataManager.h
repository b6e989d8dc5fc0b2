// The keeper of the player's progress and of the equipment and enemy tables.
#pragma once

#include "game/foundation/Csv.h"
#include "game/foundation/UserData.h"
#include "game/game.h"

namespace belmivo {

/// Nothing saves implicitly: whoever changes the record calls `saveUserData`.
class UserDataManager {
public:
    // The private constructor and the friend declaration below make this the one way to reach the
    // object, so all callers share one record.
    static UserDataManager& getInstance() { return singleton<UserDataManager>(); }

    void saveUserData();

    // Currencies and switches.
    int getDiamond() const { return userData.diamonds; }
    void setDiamond(int diamonds) { userData.diamonds = diamonds; }
    // Adds without a check or a limit, so a caller that spends by passing a negative number must
    // compare the price with getDiamond first.
    void addDiamond(int diamonds) { userData.diamonds += diamonds; }
    int getSkillNum() const { return userData.skillNum; }
    void addSkillNum(int charges) { userData.skillNum += charges; }
    bool isSoundOpen() const { return userData.soundOn; }
    void setSoundIsOpen(bool open) { userData.soundOn = open; }
    bool isFirstShowBossRush() const { return userData.firstShowBossRush; }
    void setIsFirstShowBossRush(bool first) { userData.firstShowBossRush = first; }

    // Progress; on the current difficulty unless the name says otherwise.
    int getCurrentHard() const { return userData.currentHard; }
    void setCurrentHard(int hard) { userData.currentHard = hard; }
    // The level maps take the number after this one as the next to play, so 0 leaves level 1 open
    // and 7 opens level 8.
    int getCompleteLevel() const { return userData.completeLevel[userData.currentHard]; }
    // Overwrites the number rather than keeping the larger one. After a replay of an older level,
    // the caller must not pass that level's number, or the levels after it would lock again.
    void setCompleteLevel(int level) { userData.completeLevel[userData.currentHard] = level; }
    // Reads the first difficulty whatever the current one is. The boss challenge opens its bosses
    // by this number, so a change of difficulty does not alter them.
    int getSimpleComLevel() const { return userData.completeLevel[0]; }
    int getBossComLevel() const { return userData.bossComLevel; }
    void setBossComLevel(int level) { userData.bossComLevel = level; }
    // Levels count from 1 and the array from 0, so level 1 reads cell 0. Nothing checks the range
    // here, and a level of 0 would read in front of the row.
    int getLevelStar(int level) const { return userData.levelStars[userData.currentHard][level - 1]; }
    int getAllLevelStarNum() const;

    // Upgrade tracks.
    auto& getEquLevel() { return userData.equLevel; }
    // Writes to the track without a range check, so the index must be one that equLevel has.
    void setEquLevelByIndex(int track, int level) { userData.equLevel[track] = level; }
    int getEquipmentLevelByType(int kind) const;

    // Dates.
    int getFreeLotteryMonth() const { return userData.freeLotteryMonth; }
    void setFreeLotteryMonth(int month) { userData.freeLotteryMonth = month; }
    int getFreeLotteryDay() const { return userData.freeLotteryDay; }
    void setFreeLotteryDay(int day) { userData.freeLotteryDay = day; }
    bool getIsFreeLottery() const { return userData.isFreeLottery; }
    void setIsFreeLottery(bool free) { userData.isFreeLottery = free; }
    /// Gifts are numbered 1 to 4.
    std::int64_t getGiftPurchseTime(int gift) const;
    void setGetGiftTime(int gift);

    // Worn equipment; 0 is none.
    int getCurArmouredId() const { return userData.curArmouredId; }
    void setCurArmouredId(int id) { userData.curArmouredId = id; }
    int getCurWingmanId() const { return userData.curWingmanId; }
    void setCurWingmanId(int id) { userData.curWingmanId = id; }
    int getCurMissileId() const { return userData.curMissileId; }
    void setCurMissileId(int id) { userData.curMissileId = id; }
    int getCurShieldId() const { return userData.curShieldId; }
    void setCurShieldId(int id) { userData.curShieldId = id; }

    // Owned equipment. The default fighter does not count as owned.
    bool hasEqument(int id) { return findStars(id) != nullptr; }
    int getEqumentReallyStar(int id);
    // Gives 0 for an id of another kind, so a caller can pass any equipment id without sorting out
    // the kinds first.
    int getArmouredStarById(int id) { return equipmentKind(id) == ArmouredKind ? getEqumentReallyStar(id) : 0; }
    /// Saves.
    void upgradeEqumentStar(int id);
    // Works out the kind from the id. The four methods below state the kind themselves and do not
    // compare it with the id, so their callers must pass an id of that kind.
    void addEqument(int id) { addOfKind(equipmentKind(id), id); }
    void addArmoured(int id) { addOfKind(ArmouredKind, id); }
    void addWingman(int id) { addOfKind(WingmanKind, id); }
    void addMissile(int id) { addOfKind(MissileKind, id); }
    void addShield(int id) { addOfKind(ShieldKind, id); }
    // The three questions are thresholds on one number: if mostStars gives 2, the first two are
    // true and the third is false.
    bool isHasOneStarEqument() const { return mostStars() >= 1; }
    bool isHasTwoStarEqument() const { return mostStars() >= 2; }
    bool isHasThreeStarEqument() const { return mostStars() >= 3; }

    // Tables. An unknown id gives an empty row, whose cells throw a DataError that names the id, or the number 0.
    CSVParser::Row getEnemyDataById(int id) const;
    CSVParser::Row getEqumentDataById(int id) const;
    // Reads the star cell of the equipment table, while getEqumentReallyStar is the one to ask
    // about the player's own piece.
    int getEqumentStar(int id) const { return equipmentCell(id, EquipmentColumn::Star); }
    // The wingman and armoured getters read the same columns through equipmentCell. The id alone
    // decides whose value comes back, and no getter here checks that it belongs to the kind in its
    // name.
    int getWingmanAttack1ById(int id) const { return equipmentCell(id, EquipmentColumn::Attack1); }
    int getWingmanAttack2ById(int id) const { return equipmentCell(id, EquipmentColumn::Attack2); }
    int getWingmanAttack3ById(int id) const { return equipmentCell(id, EquipmentColumn::Attack3); }
    int getWingmanAttribute(int id) const { return equipmentCell(id, EquipmentColumn::Attribute); }
    int getArmouredAttack1ById(int id) const { return equipmentCell(id, EquipmentColumn::Attack1); }
    int getArmouredAttack2ById(int id) const { return equipmentCell(id, EquipmentColumn::Attack2); }
    int getArmouredAttack3ById(int id) const { return equipmentCell(id, EquipmentColumn::Attack3); }
    int getArmouredAttribute(int id) const { return equipmentCell(id, EquipmentColumn::Attribute); }
    int getArmouredAttrAttack(int id) const { return equipmentCell(id, EquipmentColumn::AttributeAttack); }
    int getArmouredHpById(int id) const { return equipmentCell(id, EquipmentColumn::Hp); }

    /// The text in the player's language. One that is missing is logged, and empty.
    static std::string getStringTextByKey(std::string_view dictionary, std::string_view key);

    // Open to direct writes, also through the free function userData(). Such a change reaches the
    // disk no sooner than one made by a setter: the caller still has to call saveUserData.
    UserData userData;

private:
    friend UserDataManager& engine::singleton<UserDataManager>();

    // The constructor runs init, so whoever first gets the instance need not call a set-up step.
    UserDataManager() { init(); }
    void init();
    void loadUserData();
    // Null means that the player does not own the id, which is what hasEqument tests. Otherwise
    // the pointer leads to the stored star count, and writing through it changes the record.
    std::int32_t* findStars(int id);
    void addOfKind(int kind, int id);
    int mostStars() const;
    int equipmentCell(int id, int column) const;

    // Both tables are borrowed: this class has no code that frees them, so they must outlive it.
    // They are null until they have been looked up.
    const CSVParser::Csv* equipmentTable = nullptr;
    const CSVParser::Csv* enemyTable = nullptr;
    bool fileIsProtected = false; ///< it holds progress that we could not take over, so it is never overwritten
};

inline UserDataManager& userDataManager() {
    return UserDataManager::getInstance();
}
// Hands out the record itself and not a copy, so an assignment through it changes the player's
// progress at once.
inline UserData& userData() {
    return userDataManager().userData;
}

} // namespace belmivo
