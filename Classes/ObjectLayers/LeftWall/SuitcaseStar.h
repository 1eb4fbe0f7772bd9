#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The empty suitcase from above: the stitched star is the clue to the clock's lower door, the straps to the cabinet's
/// bottom drawer.
class SuitcaseStar : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "SuitcaseStar.csb";

    static SuitcaseStar* create() { return make<SuitcaseStar>(); }
    bool init() override;
    using ObjectLayer::close;
    /// This view never leaves by itself.
    void close() {}
};
