#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The clock's dial in the second round. Its three hands are the clue to the suitcase's second lock.
class ClockNeedle : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "ClockNeedle.csb";

    static ClockNeedle* create() { return make<ClockNeedle>(); }
    bool init() override;
};
