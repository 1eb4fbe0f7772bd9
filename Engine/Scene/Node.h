#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Input/TouchListener.h"

namespace engine {

class PhysicsBody;
class Renderer;
class Widget;

/// Where and in what light a node is drawn.
struct DrawState {
    Affine toScreen;
    Color tint = Color::WHITE;
};

/// An element of the scene graph. Its origin is its bottom-left corner, y goes up, and rotation is clockwise in
/// degrees. It owns its children, actions, timers and touch listeners.
class Node : public Ref {
public:
    static constexpr int NO_TAG = -1;

    static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }
    Node();
    ~Node() override;

    // Place.
    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 point) { position = point; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    Size getContentSize() const { return contentSize; }
    void setContentSize(Size size) { contentSize = size; }
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 anchor) { anchorPoint = anchor; }
    /// When ignored, the position is that of the bottom-left corner; the node still turns and scales about its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoresAnchor = ignore; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float factor) { scale = {factor, factor}; }
    void setScaleX(float factor) { scale.x = factor; }
    void setScaleY(float factor) { scale.y = factor; }
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

    Affine getTransformToParent() const;
    Affine getTransformToScreen() const;
    Rect getLocalBox() const { return {{}, contentSize}; }
    /// The node's box in its parent's coordinates.
    Rect getBoundingBox() const { return getTransformToParent().apply(getLocalBox()); }
    Rect getScreenBox() const { return getTransformToScreen().apply(getLocalBox()); }
    Vec2 convertToNodeSpace(Vec2 screenPoint) const { return getTransformToScreen().inverse().apply(screenPoint); }

    // Look.
    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const { return visible && (!parent || parent->isShown()); }
    Opacity getOpacity() const { return color.a; }
    void setOpacity(Opacity opacity) { color.a = opacity; }
    /// The tint. Opacity is a property of its own: the alpha is opaque when read and ignored when set.
    Color getColor() const { return color.withOpacity(OPAQUE); }
    void setColor(Color tint) { color = tint.withOpacity(color.a); }
    /// Whether opacity and tint are handed down to the children.
    virtual bool cascadesColor() const { return true; }

    // Family.
    const std::string& getName() const { return name; }
    void setName(std::string_view text) { name = text; }
    int getTag() const { return tag; }
    void setTag(int number) { tag = number; }
    Node* getParent() const { return parent; }
    /// Back to front: by z order, then in the order added.
    const std::vector<RefPtr<Node>>& getChildren() const { return children; }
    int getLocalZOrder() const { return localZOrder; }
    void setLocalZOrder(int z);
    /// Above 0, lifts the node and its children over everything with a lower one, both to see and to touch.
    void setGlobalZOrder(int z) { globalZOrder = z; }
    int getGlobalZOrder() const { return globalZOrder; }

    /// A child that has another parent moves here and keeps its actions.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// The node loses its actions, timers and listeners, and so do its descendants. It lives to the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    /// Whether the node is in a running scene.
    bool isRunning() const { return running; }

    /// Look-ups see direct children only. These two give null for a child that may be absent.
    Node* getChildByName(std::string_view childName) const;
    Node* getChildByTag(int childTag) const;
    /// A child that must be there. If it is not, the error names the scene file and the node, and an empty stand-in
    /// takes its place, so the result is never null.
    template <class T = Widget>
    T* get(std::string_view childName) {
        T* child = dynamic_cast<T*>(getChildByName(childName));
        return child ? child : addStandIn(make<T>(), childName, NO_TAG);
    }
    /// The child named "1", "2" and so on.
    template <class T = Widget>
    T* getNumbered(int number) {
        return get<T>(std::to_string(number));
    }
    template <class T = Widget>
    T* getTagged(int childTag) {
        T* child = dynamic_cast<T*>(getChildByTag(childTag));
        return child ? child : addStandIn(make<T>(), "", childTag);
    }

    // Time. Actions and timers wait until the node is in a running scene, and run while it is hidden.
    void run(Action action);
    void runAfter(double seconds, Action action) { run(sequence(delay(seconds), std::move(action))); }
    void stopAllActions() { actions.clear(); }
    bool hasActions() const;
    /// Calls `update` every tick, or as the options say. Replaces an earlier schedule.
    void scheduleUpdate(TimerOptions options = {});
    void unscheduleUpdate() { updateTimer.stop(); }
    virtual void update(float /*delta*/) {}

    // Touch.
    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);
    const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return touchListeners; }
    /// Whether a touch at a screen point would be taken, without taking it. Nodes with listeners override it.
    virtual bool hitTest(Vec2 /*screenPoint*/) const { return false; }

    // Physics. A body takes part in the world of the running scene that its node is in.
    PhysicsBody* getPhysicsBody() const { return physicsBody; }
    /// Replaces the one it has; null takes that away.
    void setPhysicsBody(PhysicsBody* body);

    /// Draws the node and its children, given the state of its parent.
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    virtual void drawChildren(Renderer& renderer, const DrawState& state);
    virtual void onChildrenChanged(Node* /*added*/) {}

private:
    friend class Stage;
    friend class SceneFile;

    template <class T>
    T* addStandIn(T* node, std::string_view childName, int childTag) {
        adoptStandIn(node, childName, childTag);
        return node;
    }
    void adoptStandIn(Node* node, std::string_view childName, int childTag);
    void insert(Node* child);
    void detach();
    void setRunning(bool isInRunningScene);
    void cleanUp();

    Vec2 position;
    Size contentSize;
    Vec2 anchorPoint;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color = Color::WHITE;
    int tag = NO_TAG;
    int localZOrder = 0;
    int globalZOrder = 0;
    bool ignoresAnchor = false;
    bool visible = true;
    bool running = false;
    /// Takes the place of something whose absence has been reported already.
    bool standIn = false;
    std::string name;
    Node* parent = nullptr;
    std::vector<RefPtr<Node>> children;
    std::vector<RefPtr<TouchListener>> touchListeners;
    std::vector<TaskHandle> actions;
    TaskHandle updateTimer;
    RefPtr<PhysicsBody> physicsBody;
};

}  // namespace engine
