// A node that emits particles as a particle file describes them.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ParticleSettings;

/// It starts emitting when it enters the scene, and stays there, empty, once a finite emission has died away.
class Particles : public Node {
public:
    enum Motion {
        Free,     ///< particles stay behind when the node moves across the screen
        Relative, ///< particles move with the node
    };

    /// The file is read once for each launch. A missing file is logged, a malformed one throws DataError.
    explicit Particles(std::string_view file, Motion motion = Free);

    bool isFinished() const { return !emitting_ && particles_.empty(); }
    std::size_t getParticleCount() const { return particles_.size(); }

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    struct Particle {
        Vec2 birthplace; ///< of the node, on the screen
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
    };

    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;

    const ParticleSettings& settings_;
    Motion motion_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 1; ///< particles due and not yet emitted
    bool emitting_ = true;
};

} // namespace engine
