#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// A clock face with pictures for hours: with the tree's tag, the clue to the suitcase's first lock.
class RedPaper : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "RedPaper.csb";

    static RedPaper* create() { return make<RedPaper>(); }
    bool init() override;
};
