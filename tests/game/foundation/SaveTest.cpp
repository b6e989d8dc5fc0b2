/*
 * Pins down the 912 bytes of the save file and what becomes of it when the disk fails or the file
 * is damaged, cut, too long or unreadable. The tests put numbers at fixed offsets, write the file,
 * launch again so that it is read afresh, and then look at the record, the logged problems and the
 * files left behind. Repair is also tried without a disk through parseUserData, which returns the
 * mended record and the faults it found. The achievement store, which has its own file, comes
 * last.
 */
#include "game/foundation/AchieveDataManager.h"
#include "game/foundation/UserDataManager.h"
#include "support/Fixtures.h"

#include <random>
#include <sys/stat.h>

namespace support {
namespace {

using namespace belmivo;

constexpr const char* File = "userData.dat";

// Overwrites size bytes at the offset with the first bytes of value, which on a little-endian
// machine are its low ones: 4 make an int, 8 a time. The offset must lie within the string, or
// replace throws.
void put(std::string& bytes, std::size_t offset, std::int64_t value, std::size_t size = 4) {
    bytes.replace(offset, size, reinterpret_cast<const char*>(&value), size);
}

class Save : public HostFixture {
protected:
    Save() { launchEmpty(); }

    UserData& relaunchWith(const std::string& bytes) {
        saves.write(File, bytes);
        launchEmpty();
        return userData();
    }
};

TEST_F(Save, ANewFileHoldsTheDefaultsAtTheirOffsets) {
    // The first use of the manager is enough to write the file; no save is asked for.
    userDataManager();
    // The whole file is compared, so a field not listed below has to be zero.
    std::string expected(912, '\0');
    for (const auto& [offset, value] :
         {std::pair{468, 100}, {520, 1}, {544, 1}, {560, 5}, {564, 15}, {576, 1000}, {712, 1}, {716, 1}})
        put(expected, offset, value);
    for (int stage = 0; stage < 10; ++stage)
        put(expected, 616 + 4 * stage, 1);
    for (int gift = 0; gift < 4; ++gift)
        put(expected, 720 + 8 * gift, getClock(), 8);
    EXPECT_EQ(saves.read(File), expected);
}

TEST_F(Save, StoredFieldsAreReadFromTheirOffsets) {
    std::string bytes = toBytes(newUserData(0));
    // With difficulty 2 stored at 548, the stars of level 1 are the int at index 78, after two
    // difficulties of 39 levels. The star at 816 belongs to the id at 796, since five ids of 4
    // bytes lie between the two.
    for (const auto& [offset, value] : {std::pair{78 * 4, 3}, {484, 7}, {536, 4}, {548, 2}, {796, 2003}, {816, 2}})
        put(bytes, offset, value);
    relaunchWith(bytes);
    EXPECT_EQ(userDataManager().getLevelStar(1), 3);
    EXPECT_EQ(userDataManager().getCompleteLevel(), 7);
    EXPECT_EQ(userDataManager().getEquipmentLevelByType(MissileKind), 4);
    EXPECT_EQ(userDataManager().getEqumentReallyStar(2003), 2);
}

TEST_F(Save, AFailureAtAnyStepLeavesTheOldRecordOrTheNew) {
    using enum WriteStep;
    // In the order in which a save goes through them.
    for (const WriteStep failing : {Create, Write, Sync, Rename, SyncFolder}) {
        // Keeps the old number and leaves the new one in memory, so that the two records can be
        // told apart.
        const int before = userData().diamonds++;
        diskFailsAt = [failing](WriteStep step) { return step == failing; };
        userDataManager().saveUserData();
        // The second failure in a row must not be logged again.
        userDataManager().saveUserData();
        EXPECT_EQ(takeProblems("cannot save"), 1);
        diskFailsAt = nullptr;
        launchEmpty();
        // By the time the folder is synced the new file already has its name; a failure at an
        // earlier step leaves the old one in place.
        EXPECT_EQ(userData().diamonds, failing == SyncFolder ? before + 1 : before);
    }
}

TEST_F(Save, DamageResetsOnlyTheUnusableFieldsAndKeepsTheFile) {
    std::string bytes = toBytes(newUserData(0));
    // 777 diamonds, 2 stars and wingman 2005, who is owned at 792, are usable and stay. The 9
    // stars, the sound value 200, difficulty 3 and fighter 2001 are not, and fall back to their
    // defaults.
    for (const auto& [offset, value] :
         {std::pair{468, 777}, {0, 9}, {4, 2}, {520, 200}, {548, 3}, {576, 2001}, {580, 2005}, {792, 2005}})
        put(bytes, offset, value);
    const UserData& data = relaunchWith(bytes);
    EXPECT_EQ(takeProblems("damaged"), 1);
    EXPECT_EQ(saves.read("userData.dat.bad"), bytes);
    EXPECT_EQ(std::tuple(data.diamonds, data.levelStars[0][1], data.curWingmanId), std::tuple(777, 2, 2005));
    EXPECT_EQ(std::tuple(data.levelStars[0][0], data.soundOn, data.currentHard, data.curArmouredId),
              std::tuple(0, true, 0, 1000));

    // 474 bytes end just behind the diamonds at 468 to 471, so these survive and the later fields
    // get their defaults.
    EXPECT_EQ(relaunchWith(bytes.substr(0, 474)).diamonds, 777);
    EXPECT_EQ(userData().skillNum, 1);
    EXPECT_EQ(takeProblems("474 bytes"), 1);
}

TEST_F(Save, RepairKeepsWhatAVeteranHasEarned) {
    using Fields = std::tuple<int, int, int, int, int>; // guide step, levels won, fighter, wingman, shield
    const auto fieldsOf = [](const UserData& data) {
        return Fields{data.guideStep, data.completeLevel[0], data.curArmouredId, data.curWingmanId, data.curShieldId};
    };
    // Guide step 0 beside 37 levels won counts as done, but step 9 without a victory goes back to
    // the first battle. Levels are held between 0 and 39. Fighter 1004 is not owned and gives way
    // to the default 1000, wingman 2002 to the first one owned, 2003, and a shield to none.
    const struct {
        Fields stored;
        Fields repaired;
    } cases[] = {
        {{0, 37, 1000, 0, 0}, {GuideDone, 37, 1000, 0, 0}},
        {{9, 0, 1000, 0, 0}, {GuideFirstBattle, 0, 1000, 0, 0}},
        {{GuideEquip, 40, 1000, 0, 0}, {GuideEquip, 39, 1000, 0, 0}},
        {{GuideDone, -3, 1000, 0, 0}, {GuideDone, 0, 1000, 0, 0}},
        {{GuideDone, 12, 1004, 2002, 4005}, {GuideDone, 12, 1000, 2003, 0}},
        {{GuideDone, 12, 1002, 2003, 0}, {GuideDone, 12, 1002, 2003, 0}},
    };
    for (const auto& [stored, repaired] : cases) {
        UserData record = newUserData(0);
        std::tie(record.guideStep, record.completeLevel[0], record.curArmouredId, record.curWingmanId,
                 record.curShieldId) = stored;
        // Kinds count from 1, the array from 0. No shield is entered, so 4005 cannot be kept.
        record.owned[ArmouredKind - 1].ownedIds = {1002, 0, 0, 0, 0};
        record.owned[WingmanKind - 1].ownedIds = {0, 2003, 2005, 0, 0};
        const ParsedUserData parsed = parseUserData(toBytes(record), newUserData(0));
        EXPECT_EQ(fieldsOf(parsed.record), repaired);
        // A fault is reported exactly when a field had to change, so the last row must come
        // through without one.
        EXPECT_EQ(parsed.faults.empty(), stored == repaired);
    }
}

TEST_F(Save, ALongFileIsReadOnlyAsFarAsARecordAndKeptWithoutACopy) {
    UserData record = newUserData(0);
    record.guideStep = GuideDone;
    const std::string bytes = toBytes(record);
    saves.write(File, bytes);
    const auto path = saves.path() / File;
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30); // sparse: it takes no room
    launchEmpty();
    userDataManager();
    EXPECT_EQ(takeProblems("more than 912 bytes"), 1);
    EXPECT_EQ(userData().guideStep, GuideDone);
    // The new file is the record alone, while the long one lies beside it at its full size.
    EXPECT_EQ(saves.read(File), bytes);
    EXPECT_EQ(std::filesystem::file_size(saves.path() / "userData.dat.bad"), std::uintmax_t{1} << 30);
}

TEST_F(Save, EachDamagedFileIsKept) {
    std::string bytes = toBytes(newUserData(0));
    // The second damaged file gets a number of its own instead of replacing the first. The
    // diamonds tell them apart: -1 is stored as ff ff ff ff, -2 as fe ff ff ff.
    for (const int diamonds : {-1, -2}) {
        put(bytes, 468, diamonds);
        relaunchWith(bytes);
        EXPECT_EQ(takeProblems("damaged"), 1);
    }
    EXPECT_EQ(saves.read("userData.dat.bad").value_or("").substr(468, 4), std::string("\xff\xff\xff\xff"));
    EXPECT_EQ(saves.read("userData.dat.bad.2").value_or("").substr(468, 4), std::string("\xfe\xff\xff\xff"));
}

TEST_F(Save, APipeInPlaceOfTheFileIsLeftAloneAndNothingWaits) {
    // Opening a pipe for reading normally waits for a writer, so a plain open would hang the test
    // here.
    ASSERT_EQ(::mkfifo(saves.prepare(File).c_str(), 0600), 0);
    launchEmpty();
    userDataManager().saveUserData();
    EXPECT_EQ(takeProblems("cannot be read"), 1);
    EXPECT_EQ(std::filesystem::status(saves.path() / File).type(), std::filesystem::file_type::fifo);
}

TEST_F(Save, AnyBytesAreRepairedIntoASoundRecord) {
    const UserData fresh = newUserData(0);
    std::mt19937 random(1);
    for (std::size_t size = 0; size < 1000; ++size) {
        std::string noise(size, '\0');
        // About two bytes in three are zero, so that many fields hold small or valid values beside
        // the wild ones. The sizes run from nothing to beyond a full record.
        std::ranges::generate(noise, [&random] { return static_cast<char>(random() % 3 ? 0 : random()); });
        // A mended record, written out and parsed again, must show no fault: one repair has to be
        // enough.
        EXPECT_THAT(parseUserData(toBytes(parseUserData(noise, fresh).record), fresh).faults, testing::IsEmpty());
    }
}

TEST_F(Save, AFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_symlink(File, saves.prepare(File)); // A loop: unreadable even for root.
    userDataManager().saveUserData();
    EXPECT_EQ(takeProblems("cannot be read"), 1);
    // A save that moved a new file into place would have replaced the link.
    EXPECT_TRUE(std::filesystem::is_symlink(saves.path() / File));
}

TEST_F(Save, EquipmentIsOwnedOnceAndKeepsItsStars) {
    UserDataManager& manager = userDataManager();
    manager.addEqument(3002);
    const int stars = manager.getEqumentReallyStar(3002);
    manager.upgradeEqumentStar(3002);
    // Adding it again must neither fill a second slot nor take back the star just gained.
    manager.addEqument(3002);
    manager.addEqument(DefaultArmouredId);
    EXPECT_THAT(manager.userData.owned[MissileKind - 1].ownedIds, testing::ElementsAre(3002, 0, 0, 0, 0));
    EXPECT_TRUE(manager.userData.newEquipment[MissileKind - 1]);
    // The default fighter is not entered among the owned equipment.
    EXPECT_FALSE(manager.hasEqument(DefaultArmouredId));
    launchEmpty();
    // The star has to survive the launch although the test never calls saveUserData.
    EXPECT_EQ(userDataManager().getEqumentReallyStar(3002), stars + 1);
}

TEST_F(Save, TheAchievementStoreIgnoresNumbersOutOfRange) {
    auto& store = AchieveDataManager::getInstance();
    for (const int achievement : {0, 2, 6})
        store.setRewardHasReceive(achievement, 3);
    store.saveAchieveData();
    EXPECT_EQ(store.getAchieveConNum(1, 6), 0);

    // All 40 bytes are compared, so a stray write by one of the calls above would show.
    std::string expected(40, '\0');
    for (const auto& [offset, value] : {std::pair{0, 1000}, {4, 3}, {8, 3}, {12, 1000}, {16, 3}, {24, 3}})
        put(expected, offset, value);
    EXPECT_EQ(saves.read("achieve.dat"), expected);
}

} // namespace
} // namespace support
