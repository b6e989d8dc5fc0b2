// How a sensible player spends what has been earned.
#pragma once

#include "campaign/Menus.h"

namespace playtest {

/// On the bare list: the rewards that are due, and the cheapest upgrades.
void collectAndUpgrade(Menus& menus);

/// On the preparation screen: the best piece of each kind, and stars for them.
void dress(Menus& menus);

/// Such as "1002**  2001*   3001    -       4/5/5/5/5".
std::string describeGear();

} // namespace playtest
