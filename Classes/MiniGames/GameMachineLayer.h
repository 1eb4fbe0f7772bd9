#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The shell of a close-up of the arcade cabinet: an empty area on the layer stack, until the cabinet is furnished.
class GameMachineLayer : public ObjectLayer {
public:
    /// Drawn for the cabinet that is to come; nothing loads it yet.
    static constexpr char LAYER_NAME[] = "GameMachineLayer.csb";

    static GameMachineLayer* create() { return make<GameMachineLayer>(); }
    bool init() override;
    void update(float /*delta*/) override {}
    void loadLayer() override {}

    /// Puts the English titles on the two screens and their labels, once those are there.
    void localize();

private:
    Node* screen1 = nullptr;
    Node* screen2 = nullptr;
    Node* labels = nullptr;
};
