// A short framed notice that fades by itself and lets touches through.
#pragma once

#include "engine/ui/ui.h"
#include "game/game.h"

namespace belmivo {

class TipLayer : public Layer {
public:
    static constexpr int Tag = 20000;

    void init();
    void setTipString(std::string_view text) { label->setText(text); }

private:
    Ptr<Label> label;
};

/// Shows a tip in place of the parent's earlier one.
void showTip(Node* parent, std::string_view text, int z = 0);

} // namespace belmivo
