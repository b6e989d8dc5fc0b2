/*
 * Makes a wingman from its equipment id and gives it a picture, a side and attack values scaled by
 * the upgrade track. The kinds' timers then hand their shots to `fire`, which mirrors them for the
 * right side and passes them to the bullet layer.
 */
#include "game/player/Wingman.h"

#include "game/foundation/UserDataManager.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/NoAttributeWingman.h"
#include "game/player/Volley.h"
#include "game/player/Wingmen.h"

namespace belmivo {

Ptr<Wingman> Wingman::make(int id, HeroBulletLayer* layer, int side) {
    switch (id) {
    case LaserId:
        return create<NoAttributeWingman>(id, layer, side);
    case FireId:
        return create<FireWingman>(id, layer, side);
    case IceId:
        return create<IceWingman>(id, layer, side);
    case LightId:
        return create<LightWingman>(id, layer, side);
    case DarkId:
        return create<DarkWingman>(id, layer, side);
    default:
        return nullptr;
    }
}

void Wingman::init(int wingmanId, HeroBulletLayer* layer, int wingmanSide) {
    id = wingmanId;
    bulletLayer = layer;
    side = wingmanSide;
    body = add<Sprite>({}, numbered("flame/wingman_%d.png", equipmentModel(id)));
    body->setFlippedX(side == Right && (id == LightId || id == DarkId));
    // Needs the id stored above, by which it looks up the attacks.
    initWingmanData();
}

float Wingman::upgradeFactor() {
    // A level adds 5 percent of the base value, so level 10 gives 1.5.
    return static_cast<float>(1 + 0.05 * userData().equLevel[WingmanTrack]);
}

void Wingman::initWingmanData() {
    const UserDataManager& data = userDataManager();
    const float factor = upgradeFactor();
    normalAttack = factor * static_cast<float>(data.getWingmanAttack1ById(id));
    secondAttack = factor * static_cast<float>(data.getWingmanAttack2ById(id));
    thirdAttack = factor * static_cast<float>(data.getWingmanAttack3ById(id));
    element = data.getWingmanAttribute(id);
}

void Wingman::fire(const Shot& leftShot, float speed, float elementAttack) {
    // The origin is the fighter's position, not the wingman's own; a left offset of (-150, 80)
    // becomes (150, 80) on the right.
    bulletLayer->fire(side == Left ? leftShot : leftShot.mirrored(), getParent()->getPosition(), speed,
                      {element, elementAttack, normalAttack});
}

} // namespace belmivo
