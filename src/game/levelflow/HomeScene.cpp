/*
 * Stacks the background, the logo and the button layer, in that order; the logo plays its opening
 * animation once and then stays in its loop.
 */
#include "game/levelflow/HomeScene.h"

#include "engine/skeleton/Skeleton.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/HomeLayer.h"

namespace belmivo {

void HomeScene::init() {
    gameSound().playMusic("sound/home_bg.mp3");
    add<Sprite>({.at = visibleSize().at(0.5f, 0), .anchor = {0.5f, 0}}, "bg/home_bg.jpg");
    auto* logo = add<Skeleton>({.at = visibleSize().center()}, "spine/logo.json", "spine/logo.atlas");
    logo->play("start");
    logo->queueLoop("again");
    add<HomeLayer>();
}

} // namespace belmivo
