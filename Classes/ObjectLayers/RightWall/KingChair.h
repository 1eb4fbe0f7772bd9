#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The note on the throne: the clue to the top drawer of the king's cabinet.
class KingChair : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "KingChair.csb";

    static KingChair* create() { return make<KingChair>(); }
    bool init() override;
};
