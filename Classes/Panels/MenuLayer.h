#pragma once

#include "Classes/Common/BaseLayer.h"

class MenuLayer : public BaseLayer {
public:
    static MenuLayer* create() { return make<MenuLayer>(); }
};
