#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The ax that hangs over the well in the second round. Cutting it down drops it in.
class Ax : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Ax.csb";

    static Ax* create() { return make<Ax>(); }
    bool init() override;

private:
    void cutRope();

    Widget* scissors = nullptr;
};
