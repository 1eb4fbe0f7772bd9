#pragma once

#include "Classes/Scenes/TarnScene.h"

/// The credits. After three seconds a tap leads back to the title.
class CreditScene : public Tarn::Scene {
public:
    static CreditScene* create() { return make<CreditScene>(); }
    bool init() override;

private:
    void createButtons();
};
