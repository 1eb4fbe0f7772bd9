#pragma once

#include "Classes/ObjectLayers/Cabinet.h"

/// The king's cabinet: the needle, the corkscrew and the toy hammer, and in the second round a needle and a hammer.
class KingDrawer : public Cabinet {
public:
    static constexpr char LAYER_NAME[] = "KingDrawer.csb";

    static KingDrawer* create() { return make<KingDrawer>(); }
    bool init() override;
};
