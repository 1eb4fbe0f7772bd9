#pragma once

#include "Classes/Common/Prelude.h"

/// An upright bar that fills from the bottom, as a black cover over it draws back.
class PowerGauge : public ImageView {
public:
    static constexpr int FULL = 100;

    static PowerGauge* create() { return make<PowerGauge>(); }
    bool init() override;

    void setPower(int power);

private:
    void createBlackLayer();

    LayerColor* cover = nullptr;
};
