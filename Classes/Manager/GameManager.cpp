/*
 * Blocks input and passes header, footer and particle calls on to the game screen. Blockers are
 * transparent layers on the current screen: a shared one, ended by a call or a timer, and timed
 * ones that remove themselves. Calls for the game screen look it up afresh and do nothing while
 * another screen is current.
 */
#include "Classes/Manager/GameManager.h"

#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/TutorialLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace {

// The two kinds of blocker are told apart by their colours, which never show.
constexpr Color SHARED_BLOCKER{100, 0, 0, TRANSPARENT};
constexpr Color TIMED_BLOCKER{0, 0, 100, TRANSPARENT};

/// An invisible layer over everything, which swallows every touch.
BaseLayer* putUpBlocker(Color color) {
    auto* blocker = BaseLayer::create(color);
    blocker->setContentSize({2000, 2000});
    blocker->setPositionX(-500);
    blocker->setGlobalZOrder(ZOrder::INPUT_BLOCKER);
    currentLayer()->addChild(blocker, ZOrder::INPUT_BLOCKER);
    return blocker;
}

}  // namespace

void GameManager::beginIgnoringInteractionEvents() {
    // One that was left behind on an earlier screen blocks nothing.
    if (sharedBlocker && sharedBlocker->getParent() == currentLayer()) return;
    // Replaces the pointer to a blocker left on an earlier screen, so that
    // `endIgnoringInteractionEvents` takes away the current one.
    sharedBlocker = putUpBlocker(SHARED_BLOCKER);
    sharedBlocker->setName("touchblocklayer");
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    // Ends whichever shared blocker is up by then: after a call for 2 seconds and, one second
    // later, another for 5, input is free 2 seconds after the first.
    currentLayer()->runAfter(seconds, [this] { endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents() {
    // The member is cleared first, so a second end finds null and does nothing.
    if (sharedBlocker) std::exchange(sharedBlocker, nullptr)->removeFromParent();
}

void GameManager::createTouchBlockLayer(float seconds) {
    putUpBlocker(TIMED_BLOCKER)->runAfter(seconds, removeSelf());
}

void GameManager::hiddenButtons() {
    if (auto* screen = GameScene::current()) screen->hiddenButtons();
}

void GameManager::hiddenButtons(float seconds) {
    auto* screen = GameScene::current();
    if (!screen) return;
    screen->hiddenButtons();
    screen->runAfter(seconds, [screen] { screen->showButtons(); });
}

void GameManager::showButtons() {
    if (auto* screen = GameScene::current()) screen->showButtons();
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (auto* screen = GameScene::current()) screen->setTouchBlockEnabled(enabled);
}

void GameManager::showParticle() {
    if (auto* screen = GameScene::current()) screen->showParticle();
}

void GameManager::hiddenParticle() {
    if (auto* screen = GameScene::current()) screen->hiddenParticle();
}

void GameManager::showTutorialLayer() {
    currentLayer()->addChild(TutorialLayer::create());
}
