/*
 * Runs a scene's physics with Box2D, keeping its bodies as private copies of the game's. A timer
 * calls tick, which splits the frame into short steps. Each step removes bodies that have left the
 * scene, copies nodes and motions in, lets Box2D move them and adds the changes back to the nodes.
 * Contact callbacks are filtered by the bodies' masks: onBegin runs in the middle of Box2D's step
 * and may refuse the contact, while onPostSolve waits until the nodes have moved.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/Core/Director.h"

namespace engine {
namespace {

/// Box2D is tuned for things of about a metre. At this scale the skin that it gives a polygon is one point thick.
constexpr float POINTS_PER_METRE = 100;
// An upper limit in seconds; tick divides longer frames so that no step exceeds it, apart from
// rounding.
constexpr float LONGEST_STEP = 1.0f / 50;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / POINTS_PER_METRE, points.y / POINTS_PER_METRE};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * POINTS_PER_METRE;
}

b2CircleShape toBox2d(const CircleShape& circle) {
    b2CircleShape shape;
    shape.m_radius = circle.radius / POINTS_PER_METRE;
    return shape;
}

b2PolygonShape toBox2d(const BoxShape& box) {
    const b2Vec2 half = toMetres(box.size.centre());
    b2PolygonShape shape;
    // SetAsBox takes half the width and half the height, with the box centred on the body's
    // origin.
    shape.SetAsBox(half.x, half.y);
    return shape;
}

b2PolygonShape toBox2d(const PolygonShape& polygon) {
    std::vector<b2Vec2> corners(polygon.outline.size());
    std::ranges::transform(polygon.outline, corners.begin(), toMetres);
    b2PolygonShape shape;
    // Eight corners with the first repeated make nine points; the ninth is cut off here, as Box2D
    // takes no more than b2_maxPolygonVertices.
    shape.Set(corners.data(), std::min(static_cast<int>(corners.size()), b2_maxPolygonVertices));
    return shape;
}

b2Body* createBody(b2World& world, const PhysicsBody::Description& description) {
    b2BodyDef definition;
    definition.type = description.dynamic ? b2_dynamicBody : b2_staticBody;
    // A sleeping body is left out of the solving until something wakes it, which a change of
    // gravity alone does not do.
    definition.allowSleep = false;
    b2Body* body = world.CreateBody(&definition);

    const auto attach = [&](const auto& shape) {
        const auto converted = toBox2d(shape);
        return body->CreateFixture(&converted, description.material.density);
    };
    b2Fixture* fixture = std::visit(attach, description.shape);
    fixture->SetRestitution(description.material.restitution);
    // By default Box2D lets slow impacts end without a bounce; zero makes restitution count at low
    // speeds too.
    fixture->SetRestitutionThreshold(0);
    fixture->SetFriction(description.material.friction);

    b2MassData weight;
    body->GetMassData(&weight);
    // The inertia is scaled along with the mass, so the body turns as its shape suggests: a mass
    // of 2 with inertia 0.5, set to 6, gets inertia 1.5. Static bodies report a mass of 0 and are
    // skipped.
    if (description.mass > 0 && weight.mass > 0) {
        weight.I *= description.mass / weight.mass;
        weight.mass = description.mass;
        body->SetMassData(&weight);
    }
    return body;
}

// Climbs to the topmost ancestor. Null for a null node, or when that ancestor is not a scene.
Scene* sceneOf(Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return dynamic_cast<Scene*>(node);
}

float screenRotationOf(const Node* node) {
    return node ? node->getRotation() + screenRotationOf(node->getParent()) : 0;
}

Affine parentToScreen(const Node& node) {
    return node.getParent() ? node.getParent()->getTransformToScreen() : Affine{};
}

// Shortens without turning: (300, 400) has speed 500, so a limit of 250 gives (150, 200). The
// default limit of infinity changes nothing.
Vec2 limited(Vec2 velocity, float limit) {
    const float speed = velocity.length();
    return speed > limit ? velocity * (limit / speed) : velocity;
}

}  // namespace

/// The game never touches Box2D's own bodies, which are locked during a step. Each step starts by copying the game's
/// state in, and ends by adding what it changed to the game's state as that is by then.
class PhysicsWorld::Simulation : private b2ContactListener {
public:
    explicit Simulation(Scene& scene) : scene(scene) { world.SetContactListener(this); }

    // Adding a body twice has no effect. Its Box2D counterpart is made in the next step's copyIn,
    // so a body can be added even in a contact callback, while the world is locked.
    void add(PhysicsBody& body) {
        const auto isIt = [&](const Member& member) { return member.body.get() == &body; };
        if (std::ranges::none_of(members, isIt)) members.push_back({.body = &body});
    }

    void step(float seconds, Vec2 gravity) {
        dropLeavers();
        for (Member& member : members) copyIn(member);
        world.SetGravity(toMetres(gravity));
        world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const Member& member : members) copyOut(member);
        // The list is moved out first, so callbacks work on a list that nothing else changes.
        // isReported is asked again for each contact, because an earlier callback may have removed
        // a body or changed its category.
        for (const PhysicsContact& contact : std::exchange(solved, {})) {
            if (scene.contactListener.onPostSolve && isReported(contact)) scene.contactListener.onPostSolve(contact);
        }
    }

private:
    struct Member {
        RefPtr<PhysicsBody> body;
        // Null until the first copyIn; owned by the world and destroyed in dropLeavers.
        b2Body* simulated = nullptr;
        // As the step found it.
        b2Vec2 position{0, 0};
        float angle = 0;
        PhysicsBody::Motion motion;
    };

    // False also for a body that is off its node, as sceneOf gives null then.
    bool isPresent(const PhysicsBody* body) const { return sceneOf(body->node) == &scene; }

    void dropLeavers() {
        std::erase_if(members, [this](const Member& member) {
            if (isPresent(member.body)) return false;
            // Destroying a body ends its contacts, and EndContact then takes them out of
            // `refused`.
            if (member.simulated) world.DestroyBody(member.simulated);
            return true;
        });
    }

    void copyIn(Member& member) {
        PhysicsBody& body = *member.body;
        if (!member.simulated) {
            // Shape, material and mass are read just this once, whereas the masks are read from
            // the description at each check and may change at any time.
            member.simulated = createBody(world, body.description);
            // A plain pointer suffices, because the member's RefPtr keeps the body alive as long
            // as its counterpart.
            member.simulated->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&body);
        }
        body.motion.velocity = limited(body.motion.velocity, body.description.velocityLimit);
        member.motion = body.motion;
        member.position = toMetres(parentToScreen(*body.node).apply(body.node->getPosition()));
        // Nodes turn clockwise in degrees and Box2D counter-clockwise in radians: a rotation of 90
        // becomes about -1.571.
        member.angle = -screenRotationOf(body.node) * RADIANS_PER_DEGREE;
        member.simulated->SetTransform(member.position, member.angle);
        member.simulated->SetLinearVelocity(toMetres(body.motion.velocity));
        member.simulated->SetAngularVelocity(body.motion.spin);
    }

    // Adds the difference the step made instead of setting the result, so a move made by a
    // callback survives: if Box2D goes from 100 to 104 and a callback puts the node at 150, it
    // ends at 154, given an unscaled parent.
    void copyOut(const Member& member) const {
        PhysicsBody& body = *member.body;
        const b2Body* simulated = member.simulated;
        if (!simulated || !body.description.dynamic || !isPresent(&body)) return;
        Node& node = *body.node;
        const Affine toParent = parentToScreen(node).inverse();
        // Both points are transformed before subtracting, so the parent's own offset cancels out.
        const Vec2 way = toParent.apply(toPoints(simulated->GetPosition())) - toParent.apply(toPoints(member.position));
        node.setPosition(node.getPosition() + way);
        node.setRotation(node.getRotation() - (simulated->GetAngle() - member.angle) / RADIANS_PER_DEGREE);
        // A motion that a contact callback has set meanwhile stands.
        if (body.motion != member.motion) return;
        body.motion = {toPoints(simulated->GetLinearVelocity()), simulated->GetAngularVelocity()};
    }

    static PhysicsContact bodiesOf(b2Contact* contact) {
        const auto bodyOf = [](b2Fixture* fixture) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
            return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
        };
        return {bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB())};
    }

    // Needs both directions to match: category 1 with mask 2 meets category 2 with mask 1, but a
    // zero mask on either side fails. Presence is checked because a callback may take a body away
    // during the step.
    bool matches(const PhysicsContact& contact, unsigned PhysicsMasks::*mask) const {
        const PhysicsMasks& a = contact.a->description.masks;
        const PhysicsMasks& b = contact.b->description.masks;
        return (a.category & b.*mask) && (b.category & a.*mask) && isPresent(contact.a) && isPresent(contact.b);
    }

    bool isReported(const PhysicsContact& contact) const { return matches(contact, &PhysicsMasks::contactTest); }

    void BeginContact(b2Contact* contact) override {
        const PhysicsContact bodies = bodiesOf(contact);
        const auto& onBegin = scene.contactListener.onBegin;
        // A contact becomes refused only when onBegin was really asked and returned false; it
        // stays so until it ends.
        if (onBegin && isReported(bodies) && !onBegin(bodies)) refused.push_back(contact);
    }

    // The pointer must go now, since Box2D may reuse the address for a new contact.
    void EndContact(b2Contact* contact) override { std::erase(refused, contact); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const bool isRefused = std::ranges::count(refused, contact) > 0;
        // Set on every call, because Box2D enables the contact again before each PreSolve.
        // Disabled contacts still begin and end, which is how bodies report a contact without
        // colliding.
        contact->SetEnabled(!isRefused && matches(bodiesOf(contact), &PhysicsMasks::collision));
    }

    // Just remembers the pair; step reports it once the world is unlocked and the nodes have
    // moved.
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override {
        // A fast body may be solved against another several times in one step.
        const PhysicsContact bodies = bodiesOf(contact);
        const auto isIt = [&](const PhysicsContact& other) { return other.a == bodies.a && other.b == bodies.b; };
        if (std::ranges::none_of(solved, isIt)) solved.push_back(bodies);
    }

    Scene& scene;
    b2World world{{0, 0}};
    std::vector<Member> members;
    std::vector<b2Contact*> refused;
    std::vector<PhysicsContact> solved;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : simulation(std::make_unique<Simulation>(scene)),
      timer(director().scheduler().startTimer([this](float delta) { tick(delta); }, {}, &scene)) {}

// Defined here, where Simulation is complete, as unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::enrol(PhysicsBody& body) {
    // A body whose node is not yet under a scene is left out.
    if (Scene* scene = sceneOf(body.node)) scene->getPhysicsWorld().simulation->add(body);
}

void PhysicsWorld::tick(float delta) {
    const float seconds = delta * speed;
    // A frame of 0.05 seconds at speed 1 gives 0.05 / 0.02 = 2.5, rounded up to 3 steps of about
    // 0.0167. At speed 0 there are no steps, and the world stands still.
    const int steps = static_cast<int>(std::ceil(seconds / LONGEST_STEP));
    for (int i = 0; i < steps; ++i) simulation->step(seconds / static_cast<float>(steps), gravity);
}

}  // namespace engine
