#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The globe over the biplane. Taro climbs onto it once it is red; in the second round it hides a lost book.
class PlanetInsideView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PlanetInsideView.csb";

    static PlanetInsideView* create() { return make<PlanetInsideView>(); }
    bool init() override;
    void loadLayer() override;
};
