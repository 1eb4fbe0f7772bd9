#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The way out. Its lock opens it, and a tap on the open door ends the first round.
class Door : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Door.csb";

    static Door* create() { return make<Door>(); }
    bool init() override;
    void loadLayer() override;

private:
    void onTap();
    void swingOpen();
    void leaveRoom();

    /// Opaque while the door stands open; it takes the taps on the shut door too.
    Widget* doorway = nullptr;
};
