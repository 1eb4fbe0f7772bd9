#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The stump in the second round, with a fallen book and a carrot for the scoop to dig up.
class TreeTrunk : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "TreeTrunk.csb";

    static TreeTrunk* create() { return make<TreeTrunk>(); }
    bool init() override;
    void loadLayer() override;

private:
    void dig();
    void liftCarrot();

    Widget* carrot = nullptr;
    Widget* scoop = nullptr;
    ParticleSystem* soil = nullptr;
};
