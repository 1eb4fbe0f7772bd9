#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/Hint.h"

class HintViewLayer : public BaseLayer {
public:
    static HintViewLayer* create(const Hint*) { return make<HintViewLayer>(); }
};
