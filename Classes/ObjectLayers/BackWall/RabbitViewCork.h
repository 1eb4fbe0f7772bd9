#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The moon's crater. Once the corkscrew has drawn its cork, it blows the bubbles that spell a drawer's word.
class RabbitViewCork : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "RabbitViewCork.csb";

    static RabbitViewCork* create() { return make<RabbitViewCork>(); }
    bool init() override;
    void loadLayer() override;

private:
    void drawCork();
    void action();

    Widget* cork = nullptr;
};
