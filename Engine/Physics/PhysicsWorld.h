#pragma once

#include <memory>

#include "Engine/Core/Scheduler.h"
#include "Engine/Physics/PhysicsBody.h"

namespace engine {

class Scene;

/// Moves the bodies of one scene, every tick after the actions, and tells the scene's contact listener of what touches.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    /// In points a second squared. There is none at first.
    void setGravity(Vec2 acceleration) { gravity = acceleration; }
    /// How fast its time passes: 1 is normal, and 0 freezes it.
    void setSpeed(float factor) { speed = factor; }

    /// Takes in a body whose node is in a running scene. It drops out by itself when either leaves.
    static void enrol(PhysicsBody& body);

private:
    class Simulation;

    void tick(float delta);

    Vec2 gravity;
    float speed = 1;
    std::unique_ptr<Simulation> simulation;
    TaskHandle timer;
};

}  // namespace engine
