#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SoundManager.h"

/// The base of all that the game screen stacks in its middle band: the room, the close-ups and the locks. A subclass's
/// `init` is `initFromScene`, then the wiring of its widgets, then `finishInit`.
class ObjectLayer : public BaseLayer {
public:
    enum class Direction { RIGHT = 1, LEFT = 3 };
    static constexpr Rect AREA{0, 0, 640, 736};

    static ObjectLayer* create(const Rect& rect) { return make<ObjectLayer>(rect); }
    using BaseLayer::init;
    bool init(const Rect& rect);
    /// A layer that is nothing but a picture; the second zooms in from a widget.
    static ObjectLayer* createDummyObjectLayer(const std::string& picture);
    static ObjectLayer* createDummyObjectLayer(const std::string& picture, const Widget* from);
    static Vec2 toLayerPoint(Vec2 screenPoint) { return screenPoint - Vec2{0, 200}; }

    /// Sets the look from the saved progress: at creation, and whenever the layer is on top again.
    virtual void loadLayer() { logDebug("test"); }
    /// Called as the layer is popped. `onClosed` takes it off the screen.
    virtual void close(const Callback& onClosed);
    /// Turns to the neighbouring wall, if there is more than one.
    virtual void switchThePoint(Direction direction);

    void touch(Vec2 location) override { lastTouchPoint = toLayerPoint(location); }
    void touchMoved(Vec2 location) override { lastTouchPoint = toLayerPoint(location); }
    void touchEnded(Vec2 location) override { lastTouchPoint = toLayerPoint(location); }

    /// Leaves by itself: pops the layer after `closeDelay`. The back button does not come this way.
    void close() {
        closeThen([] {});
    }
    static void showNextLayer(ObjectLayer* layer);
    static void touchBlock(float seconds) { GameManager::getInstance()->createTouchBlockLayer(seconds); }
    /// Sets the pictures "1" and "2" of `rootNode` drifting.
    void show();
    /// Zooms in from a point of the layer.
    void open(Vec2 location);
    /// Fades the pictures "action_1", "action_2" and so on in, two seconds apart, and at the end all out or not.
    void runActions(float firstDelay, bool fadeAway);
    void setupSnowParticle() {}

    /// Makes a widget the place where an item is picked up. It shows only if the item has not been got.
    void setItemEvent(ItemType item, Widget* widget);
    /// The same, but only while `neededItem` is selected; `onGet` runs just before the item is given.
    void setItemEvent(ItemType item, Widget* widget, ItemType neededItem, const Callback& onGet);
    /// Makes a widget the hiding place of a collectible. It shows only in the second round, until it is found.
    void setBonusGameItem(ItemType location, Widget* widget);

protected:
    using fileName = SoundManager::fileName;
    using Widgets = std::vector<RefPtr<Widget>>;
    /// Whether the pictures "1" and "2" at the root of the scene file drift.
    enum class Floats { NO, YES };

    /// Takes the usual area, loads the scene file and makes its "front" the one point.
    bool initFromScene(const std::string& sceneFile, Floats floats);
    /// `loadLayer` and `show`; returns true.
    bool finishInit();
    Widget* front() const { return points.front(); }

    /// A tap on the widget opens a `Next`.
    template <class Next>
    static void setHotSpot(Widget* widget) {
        setWidgetEvent(widget, [] { showNextLayer(Next::create()); });
    }
    /// A tap on the widget runs `use` if the item is selected, and otherwise does nothing.
    static void setItemUse(Widget* widget, ItemType item, Callback use);
    /// What a tap on an item's spot does.
    static void pickUp(
        ItemType item, Widget* widget, ItemType neededItem = ItemType::NONE, const Callback& onGet = [] {});
    /// Blocks input, with the shared blocker, and hides the header and footer while a scene plays.
    static void holdPlayer(float seconds);
    /// If the item bar is full, says so and returns true.
    static bool refuseIfBarIsFull();
    /// If a lock is solved but its furniture has not shown that yet: notes that it has, and opens it after a delay.
    /// Returns whether that was so.
    bool openIfSolved(ConditionType solved, ConditionType opened, float seconds, Callback opening);
    /// As `close`, with a step after the pop.
    void closeThen(Callback afterPop);

    /// Sets the children "1" to `count` of a node, as far as it has them, wobbling about their places.
    static void floatChildren(const Node& parent, int count);
    /// Called as the walls start to slide, so that other things can `slide` along.
    virtual void slideAlong(Direction /*direction*/) {}
    /// Slides out the element at `currentPointIndex`, and slides in its neighbour.
    void slide(const Widgets& row, Direction direction);

    float slideTime = 0.2f;
    float closeDelay = 1;
    /// For the subclass to use; locks count the time since the last tap in it. A closed layer has it far below 0.
    float inputTimer = 0;
    Vec2 lastTouchPoint;
    int currentPointIndex = 0;
    /// The room's four walls; for any other layer, its "front".
    Widgets points;
    /// Set only by the layers whose pictures drift.
    Node* rootNode = nullptr;

private:
    static ObjectLayer* createAround(const std::string& picture);
    /// Fades a spot away under the player's finger, and then hands over what was there.
    static void takeSpot(Widget* widget, Callback handOver);
    int neighbour(Direction direction) const;
};
