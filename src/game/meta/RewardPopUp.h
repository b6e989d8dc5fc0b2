// The body of the two pop-ups that announce a reward: an icon and a line of text, until OK is pressed.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

class RewardPopUp : public ModalLayer {
public:
    static constexpr int IconTag = 100;
    static constexpr int OkTag = 101;
    static constexpr int TextTag = 102;
    static constexpr int TitleTag = 103;

protected:
    /// `height` is a share of the screen's.
    void present(float height, std::string_view icon, std::string_view text);

private:
    virtual void clickOkBtn() = 0;
};

} // namespace belmivo
