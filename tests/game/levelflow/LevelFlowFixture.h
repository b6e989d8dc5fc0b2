// Opens the level flow's screens from a prepared save, and works them as a player does.
#pragma once

#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "game/levelflow/ChooseLevelMenuLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/PrepareLayer.h"
#include "support/game/GameFixture.h"

namespace support {

class LevelFlowFixture : public UnlaunchedGameFixture {
protected:
    /// Launches with a record whose tutorial is over, after `prepare` has changed it.
    void launchWith(const std::function<void(UserData&)>& prepare = [](UserData&) {}) {
        UserData record = tutoredSave();
        prepare(record);
        launchSkippingLoading(record);
    }

    void openMap(const std::function<void(UserData&)>& prepare = [](UserData&) {}) {
        launchWith(prepare);
        showScene<ChooseLevelScene>();
        runFor(1);
    }

    static ChooseLevelLayer& map() { return the<ChooseLevelLayer>(); }
    static ChooseLevelMenuLayer& menu() { return the<ChooseLevelMenuLayer>(); }
    static PrepareLayer& preparation() { return the<PrepareLayer>(); }
    static Sprite* levelNode(int level) { return map().root->child<Sprite>(level); }

    /// Drags the level towards mid-screen, and taps it.
    void tapLevel(int level) {
        const Vec2 middle = visibleSize().center();
        for (float before = 1; before != map().getY();) {
            before = map().getY();
            const float distance = std::clamp(middle.y - centerOf(*levelNode(level)).y, -400.0f, 400.0f);
            if (std::abs(distance) > 50)
                drag(middle, middle + Vec2{0, distance}, 0.05f);
        }
        tap(levelNode(level));
    }

    void tapInPreparation(int tag) { tap(preparation().root->child(tag)); }

    static bool shows(const Sprite* sprite, std::string_view picture) {
        return sprite->getFrame() == findPicture(picture);
    }
    static bool holds(Node* node, std::string_view picture) {
        return findWhere<Sprite>([&](Sprite& sprite) { return shows(&sprite, picture); }, node) != nullptr;
    }
    static bool says(std::string_view text) {
        return findWhere<Label>([&](Label& label) { return label.isShown() && label.getText() == text; }) != nullptr;
    }
};

/// Spreads stars over the levels of one difficulty, three to a level.
inline void giveStars(UserData& record, int hard, int stars) {
    for (int level = 0; stars > 0; ++level, stars -= 3)
        record.levelStars[hard][level] = std::min(stars, 3);
}

} // namespace support
