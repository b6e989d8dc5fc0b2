// Loose scenery that drifts down over the background, and the layer that sends and reuses it.
#pragma once

#include "game/game.h"

namespace belmivo {

enum DecorationType {
    NoDecorations,
    Cranes,
    Vortices,
    Clouds,
    Fronds,
    Smoke,
    Towers,
    Satellites, ///< with the moon as its ball
    Asteroids,  ///< with a ringed planet as its ball
};

class GameBgDecorate : public Node {
public:
    void init();
    void update(float seconds) override;

    /// Shows the picture, and starts to drift.
    void setDecorate(int newType, int newVariant);
    void setLeft();
    /// Mirrored.
    void setRight();
    /// Undoes the mirroring, fading and turning. The picture's place and angle stay until they are set again.
    void unused();
    /// The same for all, whatever their picture.
    Size getDecorateSize() const { return size; }

    Sprite* picture = nullptr;
    int speed = 0; ///< units a second
    int type = 0;
    int variant = 0;

private:
    void setDecoratePos();
    void setDecorateMoveSpeed();
    void place(float anchorX, float x);
    void placeAtRandom();

    Size size;
};

class GameBgDecorateLayer : public Layer {
public:
    void init();
    void recycleDecorate(GameBgDecorate* decorate);

private:
    void initDecorateInfo();
    void createDecorate();
    /// The slow, large decoration of the types that have one.
    void createBall();
    /// Draws a variant.
    int getDecorateId() const;
    Ptr<GameBgDecorate> getDecorate();
    GameBgDecorate* send(int variant, float x);

    int type = NoDecorations;
    int interval = 0; ///< seconds
    int edgeCount = 0;
    std::vector<Ptr<GameBgDecorate>> pool;
};

} // namespace belmivo
