#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The far planet, seen from the window. The binoculars bring it close, as often as the player likes.
class PlanetOutsideView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PlanetOutsideView.csb";

    static PlanetOutsideView* create() { return make<PlanetOutsideView>(); }
    bool init() override;

private:
    void zoomIn();
};
