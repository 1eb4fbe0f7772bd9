#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class PhysicsWorld;
struct PhysicsContact;

struct ContactListener {
    /// Two bodies have begun to touch. If it returns false they pass through each other, until they have parted.
    std::function<bool(const PhysicsContact&)> onBegin;
    /// After each step in which two bodies have collided; they have their new velocities by then.
    std::function<void(const PhysicsContact&)> onPostSolve;
};

/// The root of everything on one screen.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
    ~Scene() override;

    /// Made on first use, so that a screen without bodies pays nothing for it.
    PhysicsWorld& getPhysicsWorld();

    ContactListener contactListener;

private:
    std::unique_ptr<PhysicsWorld> physicsWorld;
};

}  // namespace engine
