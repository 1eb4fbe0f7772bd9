#pragma once

#include "Classes/ObjectLayers/BackWall/TouchyToy.h"

/// The hungry rabbit, which trades what it holds for a carrot: a battery in the first round, a book in the second.
class Rabbit : public TouchyToy {
public:
    static constexpr char LAYER_NAME[] = "Rabbit.csb";

    static Rabbit* create() { return make<Rabbit>(); }
    bool init() override;
    void loadLayer() override;

private:
    void tapRabbit();
    void feed(ItemType carrot);
    static void trade(ItemType carrot);

    Widget* battery = nullptr;
    Widget* book = nullptr;
    Widget* fedFace = nullptr;
};
