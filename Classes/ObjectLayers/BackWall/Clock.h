#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The tall clock, which leads to its two doors. In the second round the upper one gives way to the dial, and the
/// bells ring the code of the box in the sand.
class Clock : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Clock.csb";

    static Clock* create() { return make<Clock>(); }
    bool init() override;
    void loadLayer() override;

private:
    void action();
    void stopBellAction();

    Widget* upperLock = nullptr;
};
