/*
 * Builds and destroys a scene's physics world here, where PhysicsWorld is a complete type.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

Scene::Scene() = default;
Scene::~Scene() = default;

PhysicsWorld& Scene::getPhysicsWorld() {
    if (!physicsWorld) physicsWorld = std::make_unique<PhysicsWorld>(*this);
    return *physicsWorld;
}

}  // namespace engine
