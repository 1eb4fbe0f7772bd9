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
    bool isAnimating() const { return running; }
    /// Beats the ember at the heart of the sparks, over and over until the indicator stops.
    void animationLoop();

private:
    /// One beat of the ember, from full size to nothing.
    float loopDuration = 0.8f;
    bool running = false;
    /// At rest it has shrunk to nothing, so only a beating ember is seen.
    RefPtr<DrawNode> spinner;
    RefPtr<ParticleSystem> indicatorParticle;
};
