#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/Hint.h"

/// Shows one hint over the whole screen, and counts it.
class HintViewLayer : public BaseLayer {
public:
    static constexpr char EN_LAST_HINT_MESSAGE[] =
        "House mark on the door device.\n\nPush the upper left menu, and push the same mark!";

    static HintViewLayer* create(const Hint* hint) { return make<HintViewLayer>(hint); }
    HintViewLayer();
    ~HintViewLayer() override;
    using BaseLayer::init;
    bool init(const Hint* hint);

    void close();
};
