#pragma once

#include "Classes/Scenes/ObjectLayer.h"

class MiniGame;

/// Hosts one of the two mini-games on the game screen's stack of layers, and passes touches and contacts on to it.
class GameLayer : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "GameLayer.csb";
    static constexpr ItemType PADDLE_GAME{1};
    static constexpr ItemType TRAMPOLINE_GAME{2};

    /// Any type but the trampoline game's gives the paddle game.
    static GameLayer* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);

    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded(Vec2 location) override;
    void onContactBegin(const PhysicsContact& contact);
    void onContactSolve(const PhysicsContact& contact);
    void stopGame() {}

    void loadLayer() override {}
    /// Brings the room's music back.
    void close(const Callback& onClosed) override;

private:
    MiniGame* game = nullptr;
};
