#pragma once

#include "Classes/Scenes/TarnScene.h"

/// Tells a screen of every touch, without keeping the touch from anything else.
class Interface : public Layer {
public:
    static Interface* create() { return make<Interface>(); }
    bool init() override;

    void setScene(Tarn::Scene* receiver) { scene = receiver; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Tarn::Scene* scene = nullptr;
};
