#pragma once

#include "Classes/Scenes/TarnScene.h"

class CreditScene : public Tarn::Scene {
public:
    static CreditScene* create() { return make<CreditScene>(); }
};
