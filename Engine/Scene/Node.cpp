/*
 * Keeps the links, running state and drawing order of the node tree in step. Adding a child
 * detaches it from its old parent, inserts it by z order and then hands it this node's running
 * state, which spreads down the subtree and enrols bodies in physics. Removal detaches first and
 * then cleans up the whole subtree. Drawing walks the same tree, combining transform and tint on
 * the way down.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneFile.h"

namespace engine {

Node::Node() = default;

// A child may outlive this node through another reference, so its raw parent pointer must be
// cleared, as must the body's pointer back.
Node::~Node() {
    setPhysicsBody(nullptr);
    for (const auto& child : children) child->parent = nullptr;
}

// Applied right to left: anchor to origin, scale, turn, move. With size 100 by 50, anchor (0.5,
// 0.5) and position (200, 100), the unscaled corner lands at (150, 75), or at (200, 100) if the
// anchor is ignored.
Affine Node::getTransformToParent() const {
    const Vec2 anchor{anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    return Affine::translation(ignoresAnchor ? position + anchor : position) * Affine::rotation(rotation) *
           Affine::scaling(scale.x, scale.y) * Affine::translation(anchor * -1);
}

Affine Node::getTransformToScreen() const {
    return parent ? parent->getTransformToScreen() * getTransformToParent() : getTransformToParent();
}

void Node::setLocalZOrder(int z) {
    // Adding it again to the same parent re-sorts it, in front of siblings with an equal z.
    if (std::exchange(localZOrder, z) != z && parent) parent->addChild(this);
}

void Node::addChild(Node* child, int z) {
    if (child) child->localZOrder = z;
    addChild(child);
}

void Node::addChild(Node* child) {
    if (!child) return logError("a node that could not be created was added to \"%s\"", name.c_str());
    child->detach();
    insert(child);
    child->setRunning(running);
}

void Node::insert(Node* child) {
    // The first sibling with a greater z marks the spot: among 0, 0, 5 a new 0 goes third.
    const auto above = std::ranges::upper_bound(children, child->localZOrder, {}, &Node::localZOrder);
    children.insert(above, child);
    child->parent = this;
    onChildrenChanged(child);
}

void Node::detach() {
    if (!parent) return;
    // Callers further up the stack may still be working on this node.
    autorelease(this);
    std::erase(parent->children, this);
    std::exchange(parent, nullptr)->onChildrenChanged(nullptr);
}

void Node::removeFromParent() {
    if (!parent) return;
    detach();
    cleanUp();
}

void Node::removeAllChildren() {
    while (!children.empty()) children.back()->removeFromParent();
}

void Node::setRunning(bool isInRunningScene) {
    running = isInRunningScene;
    if (running && physicsBody) PhysicsWorld::enrol(*physicsBody);
    for (const auto& child : children) child->setRunning(isInRunningScene);
}

void Node::cleanUp() {
    running = false;
    stopAllActions();
    unscheduleUpdate();
    touchListeners.clear();
    for (const auto& child : children) child->cleanUp();
}

Node* Node::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

void Node::adoptStandIn(Node* node, std::string_view childName, int childTag) {
    node->name = childName;
    node->tag = childTag;
    node->standIn = true;
    addChild(node);
    if (!standIn) logError("%s is missing or of the wrong kind", SceneFile::pathOf(*node).c_str());
}

void Node::run(Action action) {
    // Handles of finished actions are dropped here, or the list would grow with each run.
    std::erase_if(actions, [](const TaskHandle& handle) { return !handle.isActive(); });
    auto task = std::make_shared<Task>();
    task->owner = this;
    task->advance = [action = std::move(action), playback = Action::Playback{*this, task->stopped},
                     step = Action::Step(), elapsed = 0.0](float delta) mutable {
        // Started on the first tick rather than in run, so it begins from the node's state at that
        // time.
        if (!step) step = action.start(playback);
        elapsed += delta;
        const bool finished = elapsed >= action.duration - TIME_TOLERANCE;
        // The last step gets the exact duration, so an action ends on its final value however long
        // the tick was.
        step(finished ? action.duration : elapsed);
        return !finished;
    };
    actions.push_back(director().scheduler().startAction(std::move(task)));
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions, &TaskHandle::isActive);
}

void Node::scheduleUpdate(TimerOptions options) {
    updateTimer = director().scheduler().startTimer([this](float delta) { update(delta); }, options, this);
}

void Node::addTouchListener(TouchListener* listener) {
    if (listener->checkAvailable()) touchListeners.emplace_back(listener);
}

void Node::removeTouchListener(TouchListener* listener) {
    std::erase(touchListeners, listener);
}

void Node::setPhysicsBody(PhysicsBody* body) {
    // Holds the body while its former node lets go, which might otherwise release the last
    // reference.
    const RefPtr<PhysicsBody> incoming = body;
    if (body && body->node) body->node->physicsBody = nullptr;
    if (physicsBody) physicsBody->node = nullptr;
    physicsBody = incoming;
    if (!body) return;
    body->node = this;
    if (running) PhysicsWorld::enrol(*body);
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible) return;
    const DrawState own{inherited.toScreen * getTransformToParent(), inherited.tint * color};
    if (own.tint.a != TRANSPARENT) draw(renderer, own);
    // Without cascading, children get the tint this node inherited, so they can show even when it
    // is transparent itself.
    const DrawState handedDown{own.toScreen, cascadesColor() ? own.tint : inherited.tint};
    if (handedDown.tint.a != TRANSPARENT) drawChildren(renderer, handedDown);
}

void Node::drawChildren(Renderer& renderer, const DrawState& state) {
    for (const auto& child : children) {
        if (child->globalZOrder > 0) {
            // The lambda copies the child's reference and the state, since it runs after this loop
            // has moved on.
            renderer.drawLater(child->globalZOrder, [&renderer, child, state] { child->visit(renderer, state); });
        } else {
            child->visit(renderer, state);
        }
    }
}

}  // namespace engine
