#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The balloon that is caught in the tree. The needle bursts it and frees the key inside.
class BalloonTree : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "BalloonTree.csb";

    static BalloonTree* create() { return make<BalloonTree>(); }
    bool init() override;

private:
    void burst();

    Widget* balloon = nullptr;
};
