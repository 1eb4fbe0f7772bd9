#pragma once

#include "Classes/Common/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static TutorialLayer* create() { return make<TutorialLayer>(); }
};
