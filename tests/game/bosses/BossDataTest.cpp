// The fourteen bosses as they are shipped.
#include "BossFixture.h"

#include <bitset>
#include <set>

namespace support {
namespace {

using BossArsenal = BossFixture;

TEST_F(BossArsenal, EveryKindOfWeaponIsFiredAndEveryTimelineIsSound) {
    // The set begins with the one type that no timeline could add, so that the count at the end
    // can reach all 30.
    std::set<int> fired{27}; // plating, which has nothing to fire
    const auto check = [&](const auto& times, const std::vector<int>& parts, const std::vector<emitter_>& mounts) {
        EXPECT_TRUE(std::ranges::is_sorted(times));
        // The last time is not a shot but the length of the cycle, hence one time more than there
        // are parts.
        EXPECT_EQ(parts.size() + 1, times.size());
        // Times must fall on tenths of a second. The tolerance allows for floats that cannot hold
        // a tenth exactly.
        for (float time : times)
            EXPECT_NEAR(time * 10, std::round(time * 10), 0.001);
        // Both lookups throw on a missing entry, so a wrong part number or an unknown weapon fails
        // here too.
        for (int part : parts)
            fired.insert(playerData().bulletMap.at(mounts.at(part).id).type);
    };
    for (const auto& [type, record] : playerData().bossMap) {
        SCOPED_TRACE(type);
        check(record.timeline1, record.emitters_id1, record.emitters1);
        check(record.timeline, record.emitters_id, record.emitters);
    }
    EXPECT_EQ(fired.size(), 30u);
}

class EachBoss : public BossFixture, public testing::WithParamInterface<int> {
protected:
    static float cycle(int phase) {
        const boss_& record = playerData().bossMap.at(std::to_string(GetParam()));
        return (phase == 1 ? record.timeline1 : record.timeline).back();
    }
};

// The end of a Range is left out, so one is added to include the last boss.
INSTANTIATE_TEST_SUITE_P(, EachBoss, testing::Range(FirstBoss, LastBoss + 1), testing::PrintToStringParamName());

TEST_P(EachBoss, ThePartsThatCanBeShotAreThoseWithAWreckedPicture) {
    meet(GetParam(), 2);
    const auto pictures = [this] {
        std::vector<std::string> shown;
        for (const auto& slot : boss->skeleton->getData().slots)
            shown.emplace_back(boss->skeleton->findSlot(slot.name)->attachment);
        return shown;
    };
    for (BossBulletEmit* part : boss->emitters) {
        const auto before = pictures();
        // Breaking a part should change a picture exactly when the part has a width, that is, when
        // it can be hit.
        post(event::Break, part->partNo);
        EXPECT_EQ(pictures() != before, part->getRect().width > 0) << "part " << part->partNo;
        EXPECT_GT(part->getRect().y, 600) << "touching a part kills, even one without a size";
    }
}

/// Follows every place in the lower half that a slow fighter, with room to spare, could have reached unhurt.
TEST_P(EachBoss, FiresHarderInItsSecondPhaseButLeavesAWayThrough) {
    // Columns lie 10 apart for a fighter 70 wide: the first spans -5 to 65 and the last 655 to
    // 725, just over the screen's 720. One cell in two ticks is 300 units a second at 60 ticks.
    constexpr int Cell = 10, Columns = 67, Rows = 50, TicksPerStep = 2;
    using Row = std::bitset<Columns>;
    std::map<int, float> threat; // by phase: places hit in a second
    for (int phase : {1, 2}) {
        meet(GetParam(), phase);
        std::vector<Row> safe(Rows, Row().set());
        for (int ticks = 0; static_cast<float>(ticks) * TickSeconds < 2 * cycle(phase); ticks += TicksPerStep) {
            tick(TicksPerStep);
            // The spread reads from a copy. Done in place, a row would pass on what it had just
            // received, and the fighter could cross many rows in one step.
            const std::vector<Row> before = safe;
            for (int y = 0; y < Rows; ++y)
                safe[y] |=
                    before[y] << 1 | before[y] >> 1 | before[std::max(y - 1, 0)] | before[std::min(y + 1, Rows - 1)];
            for (BossBulletEmit* part : boss->getEmitters())
                for (const Hazard& hazard : part->getHazards())
                    for (int y = 0; hazard.armed && y < Rows; ++y)
                        if (hazard.meets({0, 70 + y * Cell, DesignWidth, 70}))
                            for (int x = 0; x < Columns; ++x)
                                if (hazard.meets({x * Cell - 5, 70 + y * Cell, 70, 70})) {
                                    safe[y].reset(x);
                                    // The watch lasts two cycles, so dividing by their length
                                    // gives hits per second. With a cycle of 10 seconds a hit adds
                                    // 0.05, and phases of different length can be compared.
                                    threat[phase] += 0.5f / cycle(phase);
                                }
            // A place is reached only from its neighbours or itself, so once the field is empty it
            // stays empty and the boss cannot be survived.
            ASSERT_TRUE(std::ranges::any_of(safe, &Row::any)) << "phase " << phase << " at " << ticks / 60.0 << " s";
        }
    }
    EXPECT_GT(threat[2], threat[1]);
}

TEST_P(EachBoss, KeepsNoSpentBullets) {
    meet(GetParam(), 2);
    runFor(cycle(2) * 2);
    const std::size_t early = findAll(layer).size();
    runFor(cycle(2) * 8);
    // Eight more cycles may add seven nodes at most, so even a single node left behind per cycle
    // is noticed.
    EXPECT_LE(findAll(layer).size(), early + 7);
}

} // namespace
} // namespace support
