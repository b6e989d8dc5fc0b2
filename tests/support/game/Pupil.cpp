/*
 * Plays one step of the tutorial per call, choosing it afresh from what the scene holds. A window
 * that can be closed comes first, then the overlay's hole, then flying in a battle, and last the
 * stretch without a pointer. Nothing is remembered between calls, so a caller repeats the call to
 * get further.
 */
#include "support/game/Pupil.h"

#include "game/battle/FightLayer.h"
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/bosses/Boss.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLayer.h"
#include "game/levelflow/PrepareLayer.h"
#include "game/meta/RewardNode.h"
#include "game/player/HeroPlane.h"

namespace support {
namespace {

using namespace belmivo;

void flyUnderTheEnemy(HeadlessHost& host, const FightLayer& fight) {
    const auto& enemies = fight.enemyLayer->liveEnemies;
    // A boss is followed before the other enemies, of which the first in the list counts. With
    // none alive the aim is 360.
    const float x = fight.boss ? fight.boss->getRect().center().x : enemies.empty() ? 360 : enemies.front()->getX();
    const Vec2 finger = visibleSize().center();
    // The finger starts at the middle of the screen and moves by the distance that the plane
    // lacks, at most 200 units either way: from 300 to an enemy at 650 the gap is 350, so it
    // slides 200 and a later call covers the rest.
    host.drag(finger, finger + Vec2{std::clamp(x - fight.heroPlane->getX(), -200.0f, 200.0f), 0});
}

/// Null while there is nothing to close.
const Node* closingButton() {
    // When several windows are open, the reward is closed before the offer, and the offer before
    // the victory.
    if (const auto* reward = findNode<RewardNode>())
        return reward->root->child(RewardNode::OkTag);
    if (const auto* offer = findNode<RelifeLayer>())
        return offer->root->child(OfferDialog::CancelTag);
    const auto* victory = findNode<GameWinLayer>();
    return victory ? victory->button : nullptr;
}

} // namespace

void followTutorial(HeadlessHost& host) {
    const auto* overlay = findNode<GuideLayer>();
    if (const Node* button = closingButton()) {
        host.tap(button);
    } else if (overlay && overlay->getHole()) {
        host.tap(*overlay->getHole());
    } else if (const auto* fight = findNode<FightLayer>()) {
        flyUnderTheEnemy(host, *fight);
        // The drag has already taken time, so the second's wait below is left out and the next
        // call can aim again soon.
        return;
    } else if (userData().guideStep == GuideSecondBattle) {
        // The one stretch without a pointer: level 2, then the play button.
        const Vec2 play = clickPos[1] + Vec2{0, (visibleSize().height - DesignHeight) / 2};
        // The open preparation screen tells which of the two taps is due. Both are shifted by the
        // column's offset, but only the play button also moves up by half the extra height.
        host.tap((findNode<PrepareLayer>() ? play : clickPos[3]) + Vec2{columnOffset(), 0});
    }
    host.runFor(1);
}

} // namespace support
