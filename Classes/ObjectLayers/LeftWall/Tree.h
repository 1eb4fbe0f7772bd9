#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The tag that hangs on the tree. A tap turns it over; its back is half of the suitcase's clue.
class Tree : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Tree.csb";

    static Tree* create() { return make<Tree>(); }
    bool init() override;
};
