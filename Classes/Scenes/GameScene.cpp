/*
 * Runs the play screen as a stack of object layers: addObjectLayer hides the current top and puts
 * a new one over it, removeObjectLayer brings back the one below, and both then set the navigation
 * buttons to suit the top. Touches are passed to the top layer, while the screen also uses them to
 * count taps and to spot the swipe for the notes pad. Play time and tap count start from the
 * stored values and are written back when a layer closes and when the screen is destroyed.
 */
#include "Classes/Scenes/GameScene.h"

#include <algorithm>
#include <limits>

#include "Classes/Common/Common.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/BonusListLayer.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Classes/Scenes/HomeLayer.h"
#include "Classes/Scenes/Interface.h"
#include "Classes/Scenes/Opening.h"

namespace Names = Constants::GameScene;

namespace {

constexpr int BLOCKER_TAG = 0;
/// Above every widget, and below the input blockers.
constexpr int INTERFACE_GLOBAL_Z = 255;
constexpr float HEADER_Y = 1236;
constexpr float FOOTER_Y = -100;
/// The notes pad opens on a swipe this long that starts to the right of this x.
constexpr float SWIPE_LENGTH = 40;
constexpr float SWIPE_EDGE = 600;
constexpr std::array<float, 7> DOOR_CODE_ANGLES{90, 270, 180, 45, 0, 135, 0};
/// The back button's lit face, with a stud for each swing of the code; the last angle is the way back to rest.
constexpr char SWING_LAMP[] = "lit";
constexpr int CODE_SWINGS = DOOR_CODE_ANGLES.size() - 1;

}  // namespace

GameScene* GameScene::current() {
    return dynamic_cast<GameScene*>(currentLayer());
}

GameScene::GameScene()
    : playTime(DataManager::getInstance()->getTime()), tapCount(DataManager::getInstance()->getTouchCount()) {}

GameScene::~GameScene() {
    MemoManager::getInstance()->setEnabled(false);
    save();
}

bool GameScene::init() {
    if (!Tarn::Scene::init()) return false;
    // findNodes fills the pointers that the rest of init works on: the bars take the two lists,
    // and addObjectLayer needs the container and the navigation buttons.
    findNodes(*addSceneFile(*this, Names::NAME));
    header->addChild(itemListLayer = ItemListLayer::create());
    header->addChild(bonusListLayer = BonusListLayer::create());
    hiddenButtons();
    addObjectLayer(getFirstRoom());
    setupButtons();

    auto* interface = Interface::create();
    interface->setScene(this);
    interface->setGlobalZOrder(INTERFACE_GLOBAL_Z);
    addChild(interface);

    scheduleUpdate();
    scheduleStart();
    CsvManager::getInstance()->saveAll();
    return true;
}

ObjectLayer* GameScene::getFirstRoom() {
    return HomeLayer::create();
}

void GameScene::findNodes(Node& root) {
    footer = root.get(Names::FOOTER);
    header = root.get(Names::HEADER);
    container = root.get(Names::LAYER);
    blocker = root.getTagged(BLOCKER_TAG);
    leftButton = footer->get(Names::LEFT);
    rightButton = footer->get(Names::RIGHT);
    backButton = footer->get(Names::BACK);
}

void GameScene::setupButtons() {
    const auto setButton = [](Widget* button, const Callback& navigate) {
        BaseLayer::setWidgetEvent(button, [navigate] {
            navigate();
            playEffect(SoundManager::fileName::SWITCHNG, {.volume = 0.5f});
        });
    };
    setButton(backButton, [this] { removeObjectLayer(); });
    setButton(leftButton, [this] { getTopLayer()->switchThePoint(ObjectLayer::Direction::LEFT); });
    setButton(rightButton, [this] { getTopLayer()->switchThePoint(ObjectLayer::Direction::RIGHT); });
}

// Both steps ask afresh whether the opening has been seen. On a first game the opening is added at
// 0.1 s, and at 2 s the early return leaves out music and notes pad and blocks touches for a while
// instead. Otherwise the 2 s step shows the bars and starts both.
void GameScene::scheduleStart() {
    runAfter(0.1, [this] {
        if (!isDone(ConditionType::OPENING_SEEN)) addObjectLayer(Opening::create());
    });
    runAfter(2, [this] {
        setVisibleAds();
        if (!isDone(ConditionType::OPENING_SEEN)) return GameManager::getInstance()->createTouchBlockLayer(2);
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        MemoManager::getInstance()->setEnabled(true);
    });
}

void GameScene::addObjectLayer(ObjectLayer* layer) {
    if (!layer) return;
    // The stack is empty when init adds the first room, and getTopLayer must not be called then.
    if (!objectLayers.empty()) getTopLayer()->setVisible(false);
    container->addChild(layer);
    objectLayers.emplace_back(layer);
    setBtnVisble(layer);
}

void GameScene::removeObjectLayer() {
    if (objectLayers.size() <= 1) return;
    save();
    ObjectLayer* top = getTopLayer();
    ObjectLayer* below = objectLayers[objectLayers.size() - 2];
    below->setVisible(true);
    // Reloaded before the top closes, so the layer coming into view already shows what was changed
    // above it.
    below->loadLayer();
    top->close([this, top] {
        // The stack's RefPtr still holds the layer here, so it has to leave its parent before
        // erase drops that reference. Erasing by value rather than popping takes out this layer
        // even if it is no longer the last.
        top->removeFromParent();
        std::erase(objectLayers, top);
        setBtnVisble(getTopLayer());
    });
}

void GameScene::removeObjectLayer(int count) {
    for (int i = 0; i < count; ++i) removeObjectLayer();
}

void GameScene::loadObjectLayers() {
    // getObjectLayers returns a copy, so a loadLayer that adds or removes layers can't upset this
    // loop.
    for (ObjectLayer* layer : getObjectLayers()) {
        if (layer->isVisible()) layer->loadLayer();
    }
}

std::vector<RefPtr<ObjectLayer>> GameScene::getObjectLayers() const {
    return objectLayers;
}

ObjectLayer* GameScene::getTopLayer() const {
    return objectLayers.back();
}

void GameScene::setBtnVisble(ObjectLayer* top) {
    const bool inRoom = dynamic_cast<HomeLayer*>(top) != nullptr;
    setBtnVisble(inRoom, inRoom, !inRoom);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    leftButton->setVisible(left);
    rightButton->setVisible(right);
    backButton->setVisible(back);
}

// True lets touches through and false blocks them: after setTouchBlockEnabled(false) the blocker
// takes touches and isTouchBlocked returns true.
void GameScene::setTouchBlockEnabled(bool enabled) {
    backButton->setTouchEnabled(enabled);
    blocker->setTouchEnabled(!enabled);
}

void GameScene::setBarsVisible(bool shown) {
    header->setVisible(shown);
    footer->setVisible(shown);
}

void GameScene::setVisibleAds() {
    setVisibleAds(/*onHeader=*/false, /*onFooter=*/false);
    setBarsVisible(isDone(ConditionType::OPENING_SEEN));
}

void GameScene::setVisibleAds(bool onHeader, bool onFooter) {
    header->setPositionY(HEADER_Y);
    footer->setPositionY(FOOTER_Y);
    header->get(Names::LAYER)->setVisible(onHeader);
    footer->get(Names::LAYER)->setVisible(onFooter);
}

// The cast drops the fraction, so 61.9 s is stored as 61, while playTime itself keeps it. The
// limit is applied first because converting a double too large for int is undefined.
void GameScene::save() {
    // Held at the top of what the settings keep, as the tap count is.
    const double seconds = std::min(playTime, static_cast<double>(std::numeric_limits<int>::max()));
    DataManager::getInstance()->saveTimeAndTouchCount(static_cast<int>(seconds), tapCount);
}

void GameScene::resetCounters() {
    playTime = 0;
    tapCount = 0;
}

// Each swing takes 1.5 s: a 0.5 s wait, the studs lit, a 0.5 s turn and a 0.5 s hold. The first
// lights one stud and turns to 90 + 1 = 91 degrees, and the sixth lights six. The seventh has
// count 0, which puts the lamp out on the way back to 1 degree. Seven swings make 10.5 s, and with
// the pause of 2.5 s a round lasts 13 s.
void GameScene::action() {
    actionStarted = true;
    std::vector<Action> swings;
    swings.reserve(DOOR_CODE_ANGLES.size());
    for (int swing = 0; swing < static_cast<int>(DOOR_CODE_ANGLES.size()); ++swing) {
        const int count = swing < CODE_SWINGS ? swing + 1 : 0;
        swings.push_back(sequence(
            delay(0.5), [this, count] { showSwingCount(count); },
            easeInOut(rotateTo(0.5f, DOOR_CODE_ANGLES[swing] + 1)), delay(0.5)));
    }
    backButton->run(repeatForever(sequence(sequence(std::move(swings)), delay(2.5))));
}

void GameScene::showSwingCount(int count) {
    Widget* lamp = backButton->get(SWING_LAMP);
    lamp->setVisible(count > 0);
    for (int stud = 1; stud <= CODE_SWINGS; ++stud) lamp->getNumbered(stud)->setVisible(stud <= count);
}

void GameScene::showFrameLayer(const std::string& text, Callback onConfirm) {
    // The callback runs after this method has returned, so it holds its own copies of text and
    // onConfirm.
    runAfter(1, [text, onConfirm = std::move(onConfirm)] {
        FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, text, FrameLayer::fileName::HINT)
            ->setTouchEvent(onConfirm);
    });
}

void GameScene::touch(Vec2 location) {
    getTopLayer()->touch(location);
    swipeStart = location;
    const GameManager* game = GameManager::getInstance();
    // Taps made while the menu or the tutorial is up are not counted, though the top layer still
    // gets them.
    if (!game->isMenuLayer() && !game->isTutorialLayer()) tapCount = Tarn::Common::countUp(tapCount);
}

void GameScene::touchMoved(Vec2 location) {
    getTopLayer()->touchMoved(location);
    // Measured from where the touch began, so a slow swipe counts like a fast one. From x = 650,
    // reaching 609 opens the pad (41 > 40) but 610 does not; a touch that starts at 600 or less
    // can't open it.
    if (swipeStart.x > SWIPE_EDGE && swipeStart.x - location.x > SWIPE_LENGTH) MemoManager::getInstance()->show();
}

void GameScene::touchEnded(Vec2 location) {
    getTopLayer()->touchEnded(location);
    // Updated after the top layer has handled the touch, in layer coordinates rather than those of
    // the screen.
    GameManager::getInstance()->lastTouchPoint = ObjectLayer::toLayerPoint(location);
    swipeStart = {};
}
