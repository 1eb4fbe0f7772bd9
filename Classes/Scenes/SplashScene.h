#pragma once

#include "Classes/Scenes/TarnScene.h"

class SplashScene : public Tarn::Scene {
public:
    static SplashScene* create() { return make<SplashScene>(); }
};
