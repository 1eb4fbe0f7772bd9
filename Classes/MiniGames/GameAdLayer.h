#pragma once

#include "Classes/Common/BaseLayer.h"

/// A panel that asks whether to play again, over the whole screen. It stays until its parent takes it away.
class GameAdLayer : public BaseLayer {
public:
    static constexpr char LABEL_NAME_DISPLYA[] = "More playing?";
    static constexpr char LABEL_NAME_CINDERHALL[] = "Cinder Hall";

    static GameAdLayer* create() { return make<GameAdLayer>(); }
    bool init() override;

    void localize() {}
};
