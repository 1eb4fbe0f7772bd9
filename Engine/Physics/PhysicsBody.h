#pragma once

#include <limits>
#include <variant>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

namespace engine {

class Node;

struct CircleShape {
    float radius = 0;
};

struct BoxShape {
    Size size;
};

/// Solid and convex, with up to eight corners. The first may be repeated at the end.
struct PolygonShape {
    std::vector<Vec2> outline;
};

/// In points, around the node's position. It turns with the node, but does not scale.
using PhysicsShape = std::variant<CircleShape, BoxShape, PolygonShape>;

struct PhysicsMaterial {
    float density = 1;
    float restitution = 0;
    float friction = 0;
};

/// Two bodies collide when each one's category is in the other's `collision`. They report a contact, colliding or not,
/// when each one's category is in the other's `contactTest`.
struct PhysicsMasks {
    unsigned category = ~0U;
    unsigned collision = ~0U;
    unsigned contactTest = 0;
};

/// A node's part in the physics of its scene. It follows the node when the game moves that, and moves the node when
/// the world moves it. It may be changed or taken away at any time, also inside a contact callback.
class PhysicsBody : public Ref {
public:
    struct Description {
        PhysicsShape shape;
        PhysicsMaterial material;
        PhysicsMasks masks;
        /// The world moves and turns only dynamic bodies.
        bool dynamic = false;
        /// 0 leaves it to the density.
        float mass = 0;
        /// In points a second. A faster body keeps its direction, and is slowed before it next moves.
        float velocityLimit = std::numeric_limits<float>::infinity();
    };

    static PhysicsBody* create(const Description& description) { return make<PhysicsBody>(description); }
    bool init(const Description& wanted) {
        description = wanted;
        return true;
    }

    /// Null once the body is off its node.
    Node* getNode() const { return node; }
    unsigned getCategory() const { return description.masks.category; }
    void setCategory(unsigned category) { description.masks.category = category; }
    Vec2 getVelocity() const { return motion.velocity; }
    void setVelocity(Vec2 velocity) { motion.velocity = velocity; }
    /// Ends its spin too.
    void stop() { motion = {}; }

private:
    friend class Node;
    friend class PhysicsWorld;

    struct Motion {
        Vec2 velocity;
        /// Radians a second, counter-clockwise.
        float spin = 0;
        bool operator==(const Motion&) const = default;
    };

    Description description;
    Motion motion;
    Node* node = nullptr;
};

/// Two bodies that touch, in no particular order.
struct PhysicsContact {
    RefPtr<PhysicsBody> a;
    RefPtr<PhysicsBody> b;

    /// The one that is of a category, or null.
    PhysicsBody* find(unsigned category) const {
        if (a->getCategory() == category) return a;
        return b->getCategory() == category ? b : nullptr;
    }
};

}  // namespace engine
