#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The well after the ax has fallen in. The frog brings up two treasures of his own and then the ax; a player who
/// grabs too soon is sent away.
class WellView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WellView.csb";

    static WellView* create() { return make<WellView>(); }
    bool init() override;

private:
    void fish();
    void sendAway();

    Widget* frog = nullptr;
    Widget* angryFrog = nullptr;
    Widget* teapot = nullptr;
    Widget* boot = nullptr;
    Widget* ax = nullptr;
};
