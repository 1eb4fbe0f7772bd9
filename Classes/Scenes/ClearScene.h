#pragma once

#include "Classes/Scenes/TarnScene.h"

class ClearScene : public Tarn::Scene {
public:
    static ClearScene* create() { return make<ClearScene>(); }
};
