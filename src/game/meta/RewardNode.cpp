/*
 * Pays a reward while the pop-up that shows it is being built, so that OK only has to move the
 * guide on, close and perhaps change the scene.
 */
#include "game/meta/RewardNode.h"

#include "game/battle/GuideLayer.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/EquipmentRules.h"

namespace belmivo {

void RewardNode::init(int id, int count) {
    const bool isEquipment = id < DiamondsId;
    present(0.5f, getRewardIconNameById(id),
            isEquipment ? userDataManager().getEqumentDataById(id)[EquipmentColumn::Name] : numbered("x%d", count));
    if (isEquipment)
        userDataManager().addEqument(id);
    else
        userData().diamonds += count;
    // Saved before OK can be pressed, so a reward on show is already kept if the game is closed.
    userDataManager().saveUserData();
}

std::string RewardNode::getRewardIconNameById(int id) {
    if (id >= DiamondsId)
        return "icon/diamond.png";
    // An id that divides evenly by 1000, such as 2000, gets an empty name.
    return id % 1000 == 0 ? "" : equipmentIcon(id);
}

void RewardNode::clickOkBtn() {
    if (userData().guideStep == GuideEquip)
        post(event::UpdateGuide, SecondLevelCode);
    removeFromParent();
    if (g_GameInfo.mode == BossChallengeMode)
        director().replaceScene(create<ChooseLevelScene>());
}

} // namespace belmivo
