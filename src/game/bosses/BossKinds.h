// The bosses beyond the first, each named after its skeleton. Most differ only in their anatomy.
#pragma once

#include "game/bosses/Boss.h"

namespace belmivo {

template <int SkeletonNumber>
class BossKind : public Boss {
public:
    BossKind() : Boss(SkeletonNumber) {}

protected:
    void breakPart(int partNo) override { showWreckage(partNo); }
    void createBossFlame() override {}
};

using Boss1 = BossKind<1>;
using Boss2 = BossKind<2>;
using Boss3 = BossKind<3>;
using Boss5 = BossKind<5>;
using Boss8 = BossKind<8>;
using Boss12 = BossKind<12>;
using Boss13 = BossKind<13>;

/// The carrier holds still.
class Boss0 : public BossKind<0> {
    void move() override {}
};

/// The clockwork turns its wheel while that fires.
class Boss6 : public BossKind<6> {
    void registerSelfEvent() override;
    void onEvent(int signal);

    bool strafing = false;
};

class Boss7 : public BossKind<7> {
    void moveDown() override { dropIn(400, 100, true); }
};

class Boss9 : public BossKind<9> {
    void moveDown() override { dropIn(400, 100, false); }
};

class Boss10 : public BossKind<10> {
    void moveDown() override { dropIn(400, 100, false); }
    void move() override { sway(4); }
};

/// The dragon holds still, has one great flame, and parts its jaws for its beam.
class Boss11 : public BossKind<11> {
    void move() override {}
    void registerSelfEvent() override;
    void createBossFlame() override;
    void setFlamePosition() override;
    void onEvent(int stage);
};

/// Null for a type that does not exist.
Ptr<Boss> createBossOfType(int type);

} // namespace belmivo
