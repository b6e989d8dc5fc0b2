// What the campaign map and the boss list share: how their nodes look, hear a tap and come into view.
#pragma once

#include "game/game.h"

namespace belmivo {

enum class LevelState { Won, Next, Locked };

/// Gives a boss's node its locked picture, or else its emblem and, when it is next, the effect behind it.
void dressBossNode(Sprite* node, LevelState state);

/// Hears the end of every touch, and swallows none. A touch that the tutorial cut into is dropped.
void onTouchEnd(Node* node, std::function<void(const Touch&)> handler);

/// Whether a touch that ended is a tap on the node, made while the node is clear of the menu bars.
bool tapsNormalNode(const Touch& touch, const Node* node);
bool tapsBossNode(const Touch& touch, const Node* node);
bool tapsSpecialNode(const Touch& touch, const Node* node);

/// The enemies' strength in a row of the level table, on the current difficulty.
float strengthFactor(int row);

/// Scrolls a list so that one of its nodes is at mid-screen, as far as the list's ends allow.
void scrollToNode(Node* list, const Node* node, float scrollLimit);

} // namespace belmivo
