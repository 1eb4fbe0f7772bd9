/*
 * Veils the screen and blocks input while something is awaited. `startAnimation` and
 * `stopAnimation` must be paired, because the block has no time limit and only the second lifts
 * it. The flag `running` tells the spinner's loop whether to go on.
 */
#include "Classes/Panels/IndicatorLayer.h"

#include "Classes/Manager/GameManager.h"

namespace {
constexpr float FADE_TIME = 0.5f;
// Out of 255, this is 80 per cent opaque.
constexpr Opacity VEIL = 204;
constexpr int PARTICLE_Z = 100;
constexpr float EMBER_RADIUS = 14;
constexpr Color EMBER{255, 227, 161};
}  // namespace

bool IndicatorLayer::init() {
    if (!BaseLayer::init()) return false;
    // The layer lets touches through, so the blocking is left to the game manager.
    setSwallowTouches(false);
    const Vec2 centre = getContentSize().centre();
    indicatorParticle = ParticleSystem::create("indicator.plist");
    indicatorParticle->setAutoRemoveOnFinish(true);
    indicatorParticle->setPosition(centre);
    indicatorParticle->setScale(0.5f);
    indicatorParticle->setVisible(false);
    addChild(indicatorParticle, PARTICLE_Z);

    spinner = DrawNode::create();
    spinner->drawDot({0, 0}, EMBER_RADIUS, EMBER);
    spinner->setPosition(centre);
    spinner->setScale(0);
    addChild(spinner, PARTICLE_Z);
    return true;
}

void IndicatorLayer::startAnimation() {
    indicatorParticle->setVisible(true);
    run(fadeTo(FADE_TIME, VEIL));
    running = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
}

void IndicatorLayer::stopAnimation() {
    indicatorParticle->setVisible(false);
    // Drops a fade-in that is still under way, which would work against the fade-out. The
    // spinner's actions belong to its own node and are not stopped here.
    stopAllActions();
    run(fadeOut(FADE_TIME));
    running = false;
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

// Each pass shrinks the ember to nothing, then restores it and starts again. The first pass shows
// nothing, since `init` leaves the scale at 0. The flag is read only at the end of a pass, so
// after a stop the ember finishes shrinking and stays hidden.
void IndicatorLayer::animationLoop() {
    spinner->run(sequence(scaleTo(loopDuration, 0), [this] {
        if (!running) return;
        spinner->setScale(1);
        animationLoop();
    }));
}
