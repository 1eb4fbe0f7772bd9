#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"
#include "Classes/MiniGames/PowerGauge.h"

/// A slingshot throw: the ball flies the opposite way to a drag, whose strength a gauge and an arrow show. A layer that
/// wants one creates those two on itself, sets the ball, and passes its touches on.
class PowerManager {
public:
    static PowerManager* getInstance() { return singleton(obj); }

    void createPowerGauge(Node* parent);
    void createArrow(Node* parent);
    /// The node must have a dynamic physics body.
    void setBall(Node* node) { ball = node; }
    /// Keeps it inside the window.
    void setBallPosition(Vec2 position);

    void touch(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);

    void setPower(Vec2 drag);
    void setArrowRotation();
    /// Puts up the shared input blocker, which is the caller's to take down. Drags are ignored until `cancelThrow`.
    void throwBall(Vec2 velocity);
    void cancelThrow();

private:
    static constexpr int maxVelocity = 1800;
    static inline PowerManager* obj = nullptr;

    RefPtr<Node> ball;
    RefPtr<PowerGauge> gauge;
    RefPtr<ImageView> arrow;
    Vec2 touchStart;
    Vec2 touchCurrent;
    int power = 0;
    int throwCount = 0;
    bool thrown = false;
};
