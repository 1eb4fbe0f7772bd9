#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The king's cabinet from a step away.
class KingDrawerView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "KingDrawerView.csb";

    static KingDrawerView* create() { return make<KingDrawerView>(); }
    bool init() override;
    /// Shows the answers on the solved locks.
    void loadLayer() override;
};
