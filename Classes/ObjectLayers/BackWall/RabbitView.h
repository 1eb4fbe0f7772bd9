#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The rabbit's moon, which leads to the rabbit and to the crater.
class RabbitView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "RabbitView.csb";

    static RabbitView* create() { return make<RabbitView>(); }
    bool init() override;
    void loadLayer() override;

private:
    void action();

    bool bubbling = false;
};
