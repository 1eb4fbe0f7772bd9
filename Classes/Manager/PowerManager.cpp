#include "Classes/Manager/PowerManager.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Engine/Physics/PhysicsBody.h"

namespace {

constexpr int INDICATOR_Z = 100;
// What each point of a drag is worth.
constexpr float DRAG_TO_POWER = 6;
constexpr float DRAG_TO_VELOCITY = 5;
/// A drag of no more power than this is no throw.
constexpr int TOO_WEAK = 20;
/// A drag of more power than this overstrains the sling.
constexpr int TOO_STRONG = 120;
constexpr float OVERSTRAINED = 0.75f;

}  // namespace

void PowerManager::createPowerGauge(Node* parent) {
    thrown = false;
    gauge = PowerGauge::create();
    parent->addChild(gauge, INDICATOR_Z);
}

void PowerManager::createArrow(Node* parent) {
    arrow = ImageView::create(Constants::ImageFileName::ARROW);
    arrow->setPosition({121, 131});
    arrow->setVisible(false);
    arrow->setScale(0.5f);
    parent->addChild(arrow, INDICATOR_Z);
}

void PowerManager::setBallPosition(Vec2 position) {
    if (!ball) return logError("PowerManager: no ball to place");
    const Size window = director().getWinSize();
    ball->setPosition({std::clamp(position.x, 0.0f, window.width), std::clamp(position.y, 0.0f, window.height)});
}

void PowerManager::touch(Vec2 location) {
    touchStart = location;
    power = 0;
}

void PowerManager::touchMoved(Vec2 location) {
    if (thrown) return;
    if (!gauge || !arrow) return logError("PowerManager: a drag before the gauge and the arrow are made");
    touchCurrent = location;
    const Vec2 drag = (touchStart - location) * DRAG_TO_POWER;
    logDebug("x %f", drag.x);
    logDebug("y %f", drag.y);
    logDebug("power %d", power);
    setPower(drag);
    setArrowRotation();
    gauge->setPower(power);
}

void PowerManager::touchEnded(Vec2 location) {
    if (thrown) return;
    if (power <= TOO_WEAK) return cancelThrow();
    throwBall((touchStart - location) * DRAG_TO_VELOCITY);
}

void PowerManager::setPower(Vec2 drag) {
    constexpr int VELOCITY_PER_POWER = maxVelocity / PowerGauge::FULL;
    power = static_cast<int>((std::abs(drag.x) + std::abs(drag.y)) / VELOCITY_PER_POWER);
}

void PowerManager::setArrowRotation() {
    const Vec2 aim = touchStart - touchCurrent;
    arrow->setVisible(true);
    arrow->setRotation(-std::atan2(aim.y, aim.x) / RADIANS_PER_DEGREE);
    if (power < PowerGauge::FULL) arrow->setScale(static_cast<float>(power) / PowerGauge::FULL);
}

void PowerManager::throwBall(Vec2 velocity) {
    // Without a ball the throw could not happen, and the blocker that it puts up would stay.
    if (!ball || !ball->getPhysicsBody()) {
        logError("PowerManager: no ball with a physics body to throw");
        return cancelThrow();
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    playEffect(SoundManager::fileName::JUMP, {.volume = 0.5f});
    const auto limited = [](float speed) { return std::clamp<float>(speed, -maxVelocity, maxVelocity); };
    velocity = Vec2{limited(velocity.x), limited(velocity.y)} * (power > TOO_STRONG ? OVERSTRAINED : 1);
    logDebug("velocity = %f, %f", velocity.x, velocity.y);
    ball->getPhysicsBody()->setVelocity(velocity);
    SceneManager::getInstance()->setGravity({0, -980}, /*speed=*/1);
    thrown = true;
    ++throwCount;
    logDebug("投球数 %d", throwCount);
}

void PowerManager::cancelThrow() {
    thrown = false;
    // A tap without a drag ends here too, also on a host that has not made them.
    if (gauge) gauge->setPower(0);
    if (arrow) arrow->setVisible(false);
}
