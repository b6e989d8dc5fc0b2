// The pause dialog. One skeleton draws it, and three of its bones mark the buttons.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "game/battle/BattleDialog.h"

namespace belmivo {

class PauseLayer : public BattleDialog {
public:
    static constexpr std::string_view MenuBone = "pause_menu_btn";
    static constexpr std::string_view ContinueBone = "pause_con_btn";
    static constexpr std::string_view SoundBone = "sound_off";

    void init();
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }
    /// On the screen.
    Vec2 getButtonPosition(std::string_view bone) const;

    Skeleton* pauseSkeleton = nullptr;

private:
    void onHeldByAnother() override;
    void animationOver();
    void clickBtnCallBack(const Touch& touch);
    void setSoundState();
    void showSoundState();
};

} // namespace belmivo
