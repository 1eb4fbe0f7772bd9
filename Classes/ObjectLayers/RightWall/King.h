#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The bolt in the king's crown. The big spanner undoes it; the small one only rattles.
class King : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "King.csb";

    static King* create() { return make<King>(); }
    bool init() override;

private:
    void rattle();
    void unbolt();

    Widget* bigSpanner = nullptr;
    Widget* smallSpanner = nullptr;
    Widget* blackout = nullptr;
};
