#pragma once

#include "Classes/ObjectLayers/Cabinet.h"

/// The drawers of the cabinet by the exit door. The upper two are locked anew for the second round.
class DoorDrawer : public Cabinet {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawer.csb";

    static DoorDrawer* create() { return make<DoorDrawer>(); }
    bool init() override;

private:
    static std::vector<DrawerLock> drawerLocks();
    static std::vector<ItemSpot> itemSpots();
    void showFittedLocks();
};
