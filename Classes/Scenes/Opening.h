#pragma once

#include "Classes/Scenes/ObjectLayer.h"

class Opening : public ObjectLayer {
public:
    static Opening* create() { return make<Opening>(AREA); }
};
