#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The well in the first round: its bare windlass, and after the lever is fitted, its raised bucket.
class Well : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Well.csb";

    static Well* create() { return make<Well>(); }
    bool init() override;
    void loadLayer() override;

private:
    Widget* bucket = nullptr;
    Widget* frog = nullptr;
    Widget* lever = nullptr;
    Widget* windlass = nullptr;
};
