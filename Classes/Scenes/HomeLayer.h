#pragma once

#include "Classes/Scenes/ObjectLayer.h"

class HomeLayer : public ObjectLayer {
public:
    static HomeLayer* create() { return make<HomeLayer>(AREA); }
};
