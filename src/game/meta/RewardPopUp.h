// The body of the two pop-ups that announce a reward: an icon and a line of text, until OK is pressed.
#pragma once

#include "game/game.h"

namespace belmivo {

class RewardPopUp : public Layer {
public:
    static constexpr int IconTag = 100;
    static constexpr int OkTag = 101;
    static constexpr int TextTag = 102;
    static constexpr int TitleTag = 103;

    /// Empty for an id that is no equipment.
    static std::string getEqumentIconName(int id);

    /// The layout.
    Node* root = nullptr;

protected:
    /// `height` is a share of the screen's.
    void present(float height, std::string_view icon, std::string_view text);
    void addDesignVeil(std::uint8_t alpha);

private:
    virtual void clickOkBtn() = 0;
};

} // namespace belmivo
