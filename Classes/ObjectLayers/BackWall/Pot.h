#pragma once

#include "Classes/ObjectLayers/BackWall/TouchyToy.h"

/// The pot and its snake, which a recorder puts to sleep. In the second round the player can then look inside.
class Pot : public TouchyToy {
public:
    static constexpr char LAYER_NAME[] = "Pot.csb";

    static Pot* create() { return make<Pot>(); }
    bool init() override;
    void loadLayer() override;

private:
    void tapPot();
    void playRecorder(ItemType item);
    void lullSnake();

    /// Transparent once the snake sleeps, when it stands for the pot's mouth.
    Widget* snake = nullptr;
    Widget* recorder = nullptr;
    ParticleSystem* notes = nullptr;
};
