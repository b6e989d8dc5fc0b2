// The reward wheel: one free spin a day, and more for diamonds. A prize is paid and saved as its spin starts.
#pragma once

#include "game/foundation/Equipment.h"
#include "game/meta/ModalLayer.h"
#include "game/meta/WheelPrizes.h"

namespace belmivo {

class FortuneWheelLayer : public ModalLayer {
public:
    enum Tag {
        FirstIconTag = 99,
        BackTag = 150,
        SpinTag,
        PriceTag,
        OuterRotorTag,
        InnerRotorTag,
        FreeTag,
        TitleTag = 160,
        DescriptionTag = 202
    };
    static constexpr int SpinPrice = 50;
    /// What an equipment slot pays once it has no piece left to offer.
    static constexpr int FallbackDiamonds = 500;

    void init();
    bool isIdle() const { return idle; }
    /// The id of the last prize drawn; -1 before the first spin.
    int getRewardId() const { return selectedId; }
    /// Gives each of the four equipment slots this weight, in place of the table's.
    void setEqumentWeight(int weight);
    /// Takes their weights from the table again.
    void initEqumentWeight();

    WheelPrizes prizes;
    Sprite* selectBox = nullptr;

private:
    void createMaskLayer();
    void initData();
    void initIcon(int slot);
    void showFee();
    static std::string getEqumentName(int id);
    static Action getIconEffect();

    // The first piece that the player lacks, or else ItemBox::Diamonds.
    static int firstUnowned(int kind, int firstModel);
    static int getArmouredId() { return firstUnowned(ArmouredKind, 2); }
    static int getWingmanId() { return firstUnowned(WingmanKind, 2); }
    static int getMissileId() { return firstUnowned(MissileKind, 1); }
    static int getShieldId() { return firstUnowned(ShieldKind, 1); }
    void initEqumentId();
    void resetEqumentInfo();

    void clickBackBtn();
    void clickLotteryBtn();
    void clickIcon(const Touch& touch);

    void lottery();
    int getRandomId() const;
    int getItemIndexById(int id) const;
    void getReward();
    void moveSelectBox();
    void moveToSelectItem();
    void showReward();
    void highlight(int slot);

    void turnRotors(float secondsPerHalfTurn);
    void playRotateEffectFast() { turnRotors(0.2f); }
    void playRotateEffectSlowly() { turnRotors(0.4f); }
    void stopRotateEffect();

    std::array<std::string, WheelSlotCount> descriptions;
    std::array<Sprite*, WheelSlotCount> icons{};
    int selectedId = -1;
    int selectedIndex = 0;
    int step = 0; ///< the slot that the running highlight is on
    int laps = 0;
    bool idle = true;
    Weak<Node> prizePopUp;
};

} // namespace belmivo
