#pragma once

#include "Classes/Scenes/TarnScene.h"

class TitleScene : public Tarn::Scene {
public:
    static TitleScene* create() { return make<TitleScene>(); }
};
