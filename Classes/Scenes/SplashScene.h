#pragma once

#include "Classes/Scenes/TarnScene.h"

/// Shows the game's emblem for three seconds, and goes on to the title.
class SplashScene : public Tarn::Scene {
public:
    static SplashScene* create() { return make<SplashScene>(); }
    bool init() override;
};
