#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The king's head once it is unbolted. Its lid opens and shuts, and the watering can is inside.
class KingHead : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "KingHead.csb";

    static KingHead* create() { return make<KingHead>(); }
    bool init() override;

private:
    void flipLid();

    Widget* openLid = nullptr;
    Widget* wateringCan = nullptr;
};
