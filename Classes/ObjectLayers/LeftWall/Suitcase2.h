#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The suitcase's lid in the second round: its four cards are the clue to the cabinet's top drawer.
class Suitcase2 : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Suitcase2.csb";

    static Suitcase2* create() { return make<Suitcase2>(); }
    bool init() override;
};
