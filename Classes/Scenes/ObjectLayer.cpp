/*
 * Gives the stacked layers their common behaviour: zooming in, drifting, turning between walls,
 * picking up items and closing. `points` and `currentPointIndex` are the shared state: turning
 * reads the old index to choose what slides and moves it on last, and zooming acts on the current
 * point, so `points` must be filled first. A tap on an item's spot is checked, then the spot
 * fades, and only then is the item handed over.
 */
#include "Classes/Scenes/ObjectLayer.h"

#include "Classes/Panels/BonusListLayer.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace {

constexpr float CLOSED_INPUT_TIMER = -1000;
constexpr float PICK_UP_TIME = 0.2f;
constexpr float ZOOM_TIME = 0.1f;
constexpr int BACK_WALL = 2;
constexpr int MOST_STAGED_PICTURES = 10;

float randomDigit() {
    return static_cast<float>(director().random() % 10);
}

float randomSignedDigit() {
    const float digit = randomDigit();
    return director().random() % 2 == 0 ? -digit : digit;
}

// Each picture draws its own period of 1.0 to 1.9 seconds; a digit of 7 gives 1.7. A wobble bends
// out towards `reach` and comes back, and a new one starts each period.
void startFloating(Node* picture) {
    const float period = (randomDigit() + 10) * 0.1f;
    const auto wobble = [picture, period](Vec2 reach) { picture->run(bezierBy(period, {.control2 = reach})); };
    wobble({randomDigit(), randomDigit()});
    picture->run(repeatForever(sequence(delay(period), [wobble] {
        wobble({randomSignedDigit(), randomSignedDigit()});
    })));
}

}  // namespace

bool ObjectLayer::init(const Rect& rect) {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

bool ObjectLayer::initFromScene(const std::string& sceneFile, Floats floats) {
    if (!init(AREA)) return false;
    Node* root = addSceneFile(*this, sceneFile);
    points.emplace_back(root->get(ObjectName::FRONT));
    if (floats == Floats::YES) rootNode = root;
    return true;
}

bool ObjectLayer::finishInit() {
    loadLayer();
    show();
    return true;
}

ObjectLayer* ObjectLayer::createAround(const std::string& picture) {
    auto* view = ImageView::create(picture);
    view->setTouchEnabled(true);
    view->setAnchorPoint({0, 0});
    view->setScale(1.25f);
    auto* layer = create(AREA);
    layer->addChild(view);
    layer->points.emplace_back(view);
    return layer;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& picture) {
    auto* layer = createAround(picture);
    layer->show();
    return layer;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& picture, const Widget* from) {
    auto* layer = createAround(picture);
    layer->open(from->getPosition());
    return layer;
}

void ObjectLayer::showNextLayer(ObjectLayer* layer) {
    if (auto* screen = GameScene::current()) screen->addObjectLayer(layer);
}

void ObjectLayer::close(const Callback& onClosed) {
    inputTimer = CLOSED_INPUT_TIMER;
    GameManager::isTouch = false;
    onClosed();
}

// The pop comes first, so `afterPop` must not count on this layer still being on the screen.
// Without a game screen only `afterPop` runs.
void ObjectLayer::closeThen(Callback afterPop) {
    runAfter(closeDelay, [afterPop = std::move(afterPop)] {
        if (auto* screen = GameScene::current()) screen->removeObjectLayer();
        afterPop();
    });
}

void ObjectLayer::switchThePoint(Direction direction) {
    if (points.size() < 2) return;
    touchBlock(slideTime);
    // The girl gets up from the sandbox only when the player is not looking.
    if (!isDone(ConditionType::GIRL_WOKEN) && isUsed(ItemType::ENERGY_DRINK) && currentPointIndex != BACK_WALL) {
        complete(ConditionType::GIRL_WOKEN);
        loadLayer();
    }
    slide(points, direction);
    slideAlong(direction);
    // Changed only after both rows have started: `slide` needs the old index to tell the leaving
    // wall from its neighbour, while its closing callback, run later, needs the new one.
    currentPointIndex = neighbour(direction);
}

// LEFT adds `count - 1` rather than taking 1 away, which keeps the remainder from going negative:
// of four walls, from 0 it gives (0 + 3) % 4 = 3.
int ObjectLayer::neighbour(Direction direction) const {
    const int count = static_cast<int>(points.size());
    return (currentPointIndex + (direction == Direction::RIGHT ? 1 : count - 1)) % count;
}

// The wall in view rests at x = 0. In a window 640 wide, LEFT puts the neighbour at -640 and moves
// both by +640, so it lands on 0. `row` is held by reference and must outlive the slide; it needs
// an element for each point, or `at` throws.
void ObjectLayer::slide(const Widgets& row, Direction direction) {
    const float offset = director().getWinSize().width * (direction == Direction::LEFT ? 1.0f : -1.0f);
    const Action move = easeInOut(moveBy(slideTime, {offset, 0}));
    Widget* next = row.at(neighbour(direction));
    next->setVisible(true);
    next->setPositionX(-offset);
    next->run(move);
    row.at(currentPointIndex)->run(sequence(move, [this, &row] {
        for (int i = 0; i < std::ssize(row); ++i) row[i]->setVisible(i == currentPointIndex);
    }));
}

void ObjectLayer::setItemEvent(ItemType item, Widget* widget) {
    setItemEvent(item, widget, ItemType::NONE, [] {});
}

void ObjectLayer::setItemEvent(ItemType item, Widget* widget, ItemType neededItem, const Callback& onGet) {
    widget->setVisible(!isGot(item));
    setWidgetEvent(widget, [=] { pickUp(item, widget, neededItem, onGet); });
}

// With a needed item, any other selection ends the tap without effect, and the bar is not checked;
// a full bar refuses only items that need none.
void ObjectLayer::pickUp(ItemType item, Widget* widget, ItemType neededItem, const Callback& onGet) {
    if (neededItem != ItemType::NONE && neededItem != selectedItem()) return;
    touchBlock(PICK_UP_TIME);
    if (neededItem == ItemType::NONE && refuseIfBarIsFull()) return;
    takeSpot(widget, [=] {
        onGet();
        give(item);
    });
}

void ObjectLayer::setBonusGameItem(ItemType location, Widget* widget) {
    widget->setVisible(!isGot(location) && isSecondRound());
    setWidgetEvent(widget, [=] {
        touchBlock(PICK_UP_TIME);
        takeSpot(widget, [=] {
            if (auto* screen = GameScene::current()) screen->getBonusListLayer()->addGinger(location);
            widget->stopAllActions();
        });
    });
}

// Touch goes off before the fade, or a second tap within those 0.2 seconds could hand the item
// over twice.
void ObjectLayer::takeSpot(Widget* widget, Callback handOver) {
    widget->setTouchEnabled(false);
    widget->run(sequence(fadeOut(PICK_UP_TIME), std::move(handOver)));
}

bool ObjectLayer::refuseIfBarIsFull() {
    if (ItemManager::getInstance()->getCurrentItemCount() < ItemListLayer::slotCount) return false;
    namespace Messages = MessageConstants::FrameLayer;
    FrameLayer::createNotice(
        {.english = Messages::EN_ITEM_MAX, .korean = Messages::KO_ITEM_MAX, .japanese = Messages::ITEM_MAX},
        FrameLayer::fileName::WARNING);
    return true;
}

void ObjectLayer::setItemUse(Widget* widget, ItemType item, Callback use) {
    setWidgetEvent(widget, [item, use = std::move(use)] {
        if (selectedItem() == item) use();
    });
}

void ObjectLayer::holdPlayer(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
    GameManager::getInstance()->hiddenButtons(seconds);
}

// `opened` is noted before the wait, so another call during the delay returns false instead of
// scheduling the opening again.
bool ObjectLayer::openIfSolved(ConditionType solved, ConditionType opened, float seconds, Callback opening) {
    if (!isDone(solved) || isDone(opened)) return false;
    complete(opened);
    runAfter(seconds, std::move(opening));
    return true;
}

void ObjectLayer::show() {
    if (rootNode) floatChildren(*rootNode, 2);
}

void ObjectLayer::floatChildren(const Node& parent, int count) {
    for (int number = 1; number <= count; ++number) {
        if (Node* picture = parent.getChildByName(std::to_string(number))) startFloating(picture);
    }
}

void ObjectLayer::open(Vec2 location) {
    touchBlock(ZOOM_TIME);
    Widget* view = points.at(currentPointIndex);
    // The centre anchor makes the picture grow about its middle as it travels from `location` to
    // the centre of the area, (320, 368).
    view->setAnchorPoint({0.5f, 0.5f});
    view->setScale(0.01f);
    view->setPosition(location);
    view->run(together(scaleTo(ZOOM_TIME, 1), moveTo(ZOOM_TIME, AREA.centre())));
}

// Takes the pictures in number order and stops at the first gap, or after ten. Three pictures with
// a first delay of 1 start fading in at 1, 3 and 5 seconds; the last is full at 6, the closing
// fade starts at 8 and the input block ends at 9.
void ObjectLayer::runActions(float firstDelay, bool fadeAway) {
    std::vector<Node*> pictures;
    for (int i = 0; i < MOST_STAGED_PICTURES; ++i) {
        Node* picture = front()->getChildByName(ObjectName::ACTION_ + std::to_string(i + 1));
        if (!picture) break;
        picture->setLocalZOrder(100 + i);
        picture->setVisible(true);
        picture->setOpacity(TRANSPARENT);
        picture->runAfter(2.0 * i + firstDelay, fadeIn(1));
        pictures.push_back(picture);
    }
    const float total = 2 * static_cast<float>(pictures.size()) + 2 * firstDelay + 1;
    GameManager::getInstance()->beginIgnoringInteractionEvents(total);
    runAfter(total - 1, [pictures, fadeAway] {
        for (Node* picture : pictures) picture->run(fadeTo(1, fadeAway ? TRANSPARENT : OPAQUE));
    });
}
