#pragma once

#include "Classes/Common/BaseLayer.h"

/// Shows that the game is waiting for something outside it: a dark veil, a spray of sparks, and no input.
class IndicatorLayer : public BaseLayer {
public:
    static constexpr char indicatorFileName[] = "indicator.png";

    static IndicatorLayer* create() { return make<IndicatorLayer>(); }
    bool init() override;

    void startAnimation();
    /// Takes the shared blocker down, whoever put it up.
    void stopAnimation();
    bool isAnimating() const { return indicatorParticle->isVisible(); }

private:
    RefPtr<ParticleSystem> indicatorParticle;
};
