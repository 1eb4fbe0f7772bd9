#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The tin king on his throne, with the note on its seat and the sign beside it.
class KingView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "KingView.csb";

    static KingView* create() { return make<KingView>(); }
    bool init() override;
    void loadLayer() override;

private:
    void lookAtHead();

    Widget* unboltedHead = nullptr;
    Widget* mark = nullptr;
    Widget* note = nullptr;
};
