/*
 * Runs particle emitters from property lists written for each test and checks their count, their
 * place, their use of random numbers and the refusal of bad entries. addParticles fills up the
 * given entries to a complete list, so a test names only what matters to it.
 */
#include "engine/graphics/Particles.h"
#include "support/Fixtures.h"

namespace support {
namespace {

class ParticlesTest : public EngineFixture {
protected:
    /// Ten particles that live for a second, and the further entries given.
    Particles* addParticles(const std::map<std::string, std::string>& entries,
                            Particles::Motion motion = Particles::Free) {
        auto all = entries;
        // Inserting leaves existing keys alone, so an entry given by the test wins over the
        // default.
        all.insert({{"texture", "dot.png"}, {"count", "10"}, {"life", "1"}});
        std::string text;
        for (const auto& [key, value] : all)
            text += fmt::format("<key>{}</key><string>{}</string>", key, value);
        const std::string file = fmt::format("sparks{}.plist", ++files);
        assets.write(file, "<plist><dict>" + text + "</dict></plist>");
        writePicture("dot.png", Size{8, 8});
        return scene()->add<Particles>({.at = {100, 100}}, file, motion);
    }

    int files = 0;
};

TEST_F(ParticlesTest, BurstDiesAwayWhileAnEndlessEmitterStaysWithinItsCount) {
    Particles* burst = addParticles({{"duration", "0"}});
    Particles* endless = addParticles({{"rate", "1000"}});
    tick();
    EXPECT_EQ(burst->getParticleCount(), 10u);
    runFor(3);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(endless->getParticleCount(), 10u);
}

TEST_F(ParticlesTest, OnlyRelativeParticlesMoveWithTheirNode) {
    // The dot is 8 wide, so its lower left corner is 4 short of its centre: 100 - 4 = 96 for
    // particles that stay where they were born, 300 - 4 = 296 for those that follow the node.
    for (const auto& [motion, x] : {std::pair{Particles::Free, 96}, {Particles::Relative, 296}}) {
        Particles* particles = addParticles({{"duration", "0"}}, motion);
        tick();
        particles->setX(300);
        EXPECT_THAT(frame().vertices.at(0).position, isNear(Vec2{x, 96}));
        particles->removeFromParent();
    }
}

TEST_F(ParticlesTest, LeavesTheChanceOfABattleAlone) {
    const int undisturbed = randomNumber();
    // A new launch starts the same series of random numbers, so particles that drew from it would
    // change the number read below.
    launchEmpty();
    addParticles({{"speed", "100 50"}});
    tick(30);
    EXPECT_EQ(randomNumber(), undisturbed);
}

TEST_F(ParticlesTest, MalformedEntryIsNamed) {
    const std::pair<std::string, std::string> faults[] = {
        {"count", "-1"}, {"life", "0"}, {"speed", "fast"}, {"angle", "1 2 3"}, {"colors", "#fff #000"}, {"sped", "1"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { addParticles({fault}); }, throwsDataError(".plist: \"" + fault.first));
}

} // namespace
} // namespace support
