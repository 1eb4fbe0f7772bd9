#pragma once

#include "Classes/Panels/FrameLayer.h"

/// A framed picture that pops up with a bounce. The settings remember that it has been made.
class LineAt : public BaseLayer, public DialogKit {
public:
    static LineAt* create() { return make<LineAt>(); }
    bool init() override;

    /// Puts the popup on the current screen.
    void show();
    void runAnimation(bool open);

private:
    Widget* frame = nullptr;
    Widget* closeButton = nullptr;
};
