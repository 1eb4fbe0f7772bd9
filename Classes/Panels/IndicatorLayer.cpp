#include "Classes/Panels/IndicatorLayer.h"

#include "Classes/Manager/GameManager.h"

namespace {
constexpr float FADE_TIME = 0.5f;
constexpr Opacity VEIL = 204;
constexpr int PARTICLE_Z = 100;
}  // namespace

bool IndicatorLayer::init() {
    if (!BaseLayer::init()) return false;
    setSwallowTouches(false);
    indicatorParticle = ParticleSystem::create("indicator.plist");
    indicatorParticle->setAutoRemoveOnFinish(true);
    indicatorParticle->setPosition(getContentSize().centre());
    indicatorParticle->setScale(0.5f);
    indicatorParticle->setVisible(false);
    addChild(indicatorParticle, PARTICLE_Z);
    return true;
}

void IndicatorLayer::startAnimation() {
    indicatorParticle->setVisible(true);
    run(fadeTo(FADE_TIME, VEIL));
    GameManager::getInstance()->beginIgnoringInteractionEvents();
}

void IndicatorLayer::stopAnimation() {
    indicatorParticle->setVisible(false);
    stopAllActions();
    run(fadeOut(FADE_TIME));
    GameManager::getInstance()->endIgnoringInteractionEvents();
}
