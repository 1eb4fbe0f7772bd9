#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The painting and the little door under it, which the lamp lock keeps shut on the binoculars.
class ArtView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "ArtView.csb";

    static ArtView* create() { return make<ArtView>(); }
    bool init() override;
    void loadLayer() override;

private:
    using ObjectLayer::close;
    // These two work the door; the layer stays where it is.
    void open();
    void close();

    /// Also the door's hot-spot, transparent while it is shut.
    Widget* openDoor = nullptr;
    Widget* binoculars = nullptr;
};
