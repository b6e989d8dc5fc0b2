/*
 * Fills the help pop-up with one label for each height in a list, top to bottom, and closes it
 * from either button.
 */
#include "game/meta/ExplainLayer.h"

#include "game/foundation/foundation.h"

namespace belmivo {

void ExplainLayer::init() {
    constexpr std::array heights{840, 755, 670, 585, 500};
    constexpr std::array dutchHeights{840, 745, 660, 535, 450};

    openScreen("explain_layer.csb");
    onButton(OkTag, [this] { clickOkBtn(); });
    onButton(CloseTag, [this] { clickCloseBtn(); });
    int line = 0;
    // Both arrays must keep the same length, as the choice needs one common type. The text number
    // follows the position: y 840 shows explain_str[0].
    for (const int y : g_GameInfo.language == Dutch ? dutchHeights : heights) {
        auto* label = add<Label>({.at = {columnOffset() + 370, y}, .z = 100},
                                 localized(TestDictionary, "explain_str[%d]", line++), "bmfont/game_1.ttf", 26);
        label->setContentSize({550, 110});
        label->setAlignment(Align::Left, VerticalAlign::Top);
    }
}

} // namespace belmivo
