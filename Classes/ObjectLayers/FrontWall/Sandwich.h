#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// Wren's sandwich, which a tap takes apart a layer at a time: the clue to the king's centre drawer.
class Sandwich : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Sandwich.csb";

    static Sandwich* create() { return make<Sandwich>(); }
    bool init() override;
    void loadLayer() override;

private:
    /// After the last layer, puts them all back.
    void liftLayer();

    int layersLifted = 0;
};
