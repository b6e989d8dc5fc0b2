// The screen before a battle: the level in g_GameInfo, the worn equipment, a live preview and the play button.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/foundation/Equipment.h"
#include "game/game.h"

#include <array>

namespace belmivo {

// Only a pointer to it is held here, so this header doesn't need the full type.
class PreviewBulletShooter;

// Page 0 previews what the player wears and pages 1 to 5 show one fighter model each. currentPage,
// fireState and the update schedule together decide what is fired: a turn stops the fire, and the
// end of the turn starts it again.
class PrepareLayer : public Layer {
public:
    /// Children of the layout's root.
    enum Tag {
        // The slot buttons also count from 100, but they are looked up in the equipment panel and
        // not in the root, so the two ranges don't clash.
        CloseTag = 100,
        PlayTag = 101,
        BackTag = 102,
        FirstLevelStarTag = 103,
        LeftTag = 106,
        RightTag = 107,
        PagesTag = 108,
        CombatTag = 109,
        CombatLabelTag = 110,
        EquipmentPanelTag = 200,
        InfoPanelTag = 201,
        TitleTag = 300,
        SpecialDecorationTag = 301,
        HeaderTag = 302,
        BossHeaderTag = 303,
    };
    /// The equipment panel's button for kind k, 1 to 4, has this tag plus k - 1.
    static constexpr int FirstSlotTag = 100;

    enum class Fire { Normal = 1, Rampage = 2 };

    void init();
    void update(float seconds) override;

    void clickCloseBtn();
    void clickPlayBtn();
    void clickChooseEquipmentBtn(int kind);
    void clickLeftBtn();
    void clickRightBtn();
    void clickBackBtn();

    std::string getLevelName() const;

    Node* root = nullptr;
    Node* equipmentPanel = nullptr;
    Node* infoPanel = nullptr;
    PageView* pageView = nullptr;
    int currentPage = 0; ///< shown, or being turned to
    // The mode that update() switches away from. It changes as a transformation begins, while the
    // new fire starts when the transformation ends.
    Fire fireState = Fire::Normal;

private:
    /// One of the equipment panel's four slots.
    struct Slot {
        // An entry is found at slots[kind - 1], so the missile of kind 3 is slots[2]. The button
        // must be set before showStars() runs, because it also changes the button's frame.
        Button* button = nullptr;
        Sprite* icon = nullptr;
        Sprite* newDot = nullptr;
        std::array<Sprite*, MaxStars> stars{};
    };

    // The frame of the screen: PrepareLayer.cpp.
    void registerNotification();
    void removeNotification();
    void initCombatLabel();
    void initHeader();
    void initBtn();
    void checkGuide();
    void createMaskLayer();
    void initLevelInfoNode() {}
    void initSpecilLevelInfoNode() {}

    // The slots: PrepareLayerSlots.cpp.
    void initEqumentNode();
    void initArmoured() { fillSlot(ArmouredKind); }
    void initWingman() { fillSlot(WingmanKind); }
    void initMissile() { fillSlot(MissileKind); }
    void initShield() { fillSlot(ShieldKind); }
    void updateArmoured();
    void updateWingman();
    // Missiles and shields don't appear on the preview, so refilling the slot is enough. A new
    // fighter or wingman must also redraw the first page.
    void updateMissile() { initMissile(); }
    void updateShield() { initShield(); }
    void updateTip();
    void updateArmouredTip() { updateNewDot(ArmouredKind); }
    void updateWingmanTip() { updateNewDot(WingmanKind); }
    void updateMissileTip() { updateNewDot(MissileKind); }
    void updateShieldTip() { updateNewDot(ShieldKind); }
    void updateEqumentStar();
    void updateCombat();
    void fillSlot(int kind);
    void showStars(int kind);
    void updateNewDot(int kind);

    // The preview pages: PrepareLayerPages.cpp.
    void addPlane();
    void initFirstPage();
    void addArmoured(Node* page, int index);
    void addWingman() {}
    void addWornWingmen(Node* page);
    void initArmouredInfoNode();
    void updateArmouredInfo();
    void updateFirstPage();
    void showNewEquipment();
    void turnTo(int page);
    void changePageCallBack();
    void changeToChooseState();
    void changeToArmouredInfo();
    void playChangeAnimation();
    void onAssembleEffectOver(Node* effect);
    void cancelAssembly();
    static Action getLightEffect();
    static Action getAssembleEffect();
    void stopCurrentPageAnimation();
    void changeToRampageState();
    void changeToNormalState();
    void startShootBullet();
    void stopShootBullet();
    void shoot(Fire fire);
    void resumeFire(Fire fire);
    // During a turn this is already the page being turned to, because turnTo() sets currentPage
    // before the scrolling ends.
    Node* shownPage() const { return pageView->getPage(currentPage); }
    Skeleton* transformingFighter() const;

    Button* playButton = nullptr;
    Button* backButton = nullptr;
    Label* combatText = nullptr;
    std::array<Slot, EquipmentKindCount> slots;
    // Where the panel rests on page 0. Both slides are worked out from it, so repeated turns can't
    // make the panel drift.
    Vec2 equipmentPanelHome;
    PreviewBulletShooter* shooter = nullptr;
    float fireTimer = 0; ///< seconds since the fire last switched
};

} // namespace belmivo
