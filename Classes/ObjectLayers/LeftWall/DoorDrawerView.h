#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The cabinet by the exit door, from a step away.
class DoorDrawerView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerView.csb";

    static DoorDrawerView* create() { return make<DoorDrawerView>(); }
    bool init() override;
    /// Shows the answers on the solved locks.
    void loadLayer() override;
};
