/*
 * Builds a screen's root layer, wraps it in a scene that reports physics contacts here, and hands
 * that scene to the stage. The current scene, type and layer change together, once the new layer
 * exists. Timed work runs on the current layer, so code that acts after a switch has to read that
 * member again.
 */
#include "Classes/Manager/SceneManager.h"

#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/Animator.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/MiniGames/GameLayer.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/CreditScene.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/SplashScene.h"
#include "Classes/Scenes/TitleScene.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace {

Layer* createScreen(SceneManager::SceneType type) {
    using enum SceneManager::SceneType;
    switch (type) {
        case TITLE: return TitleScene::create();
        case GAME: return GameScene::create();
        case CLEAR: return ClearScene::create();
        case CREDIT: return CreditScene::create();
        case SPLASH: return SplashScene::create();
    }
    // Reached just by a value outside the enum, since each named type returns above.
    reportAssertion("error::未定義のシーンです。",
                    {.file = "Classes/Manager/SceneManager", .function = "scene", .line = 61});
    return nullptr;
}

// Null when no game screen is up or its top layer is not a GameLayer; contacts are then dropped.
GameLayer* miniGameHost() {
    const GameScene* screen = GameScene::current();
    return screen ? dynamic_cast<GameLayer*>(screen->getTopLayer()) : nullptr;
}

}  // namespace

Scene* SceneManager::scene(SceneType type) {
    Layer* screen = createScreen(type);
    if (!screen) return nullptr;
    currentScene = Scene::create();
    currentScene->addChild(screen);
    // The listeners call back into this manager, which must therefore outlive the scene.
    currentScene->contactListener = {.onBegin = std::bind_front(&SceneManager::onContactBegin, this),
                                     .onPostSolve = std::bind_front(&SceneManager::onContactPostSolve, this)};
    currentSceneType = type;
    currentLayer = screen;
    return currentScene;
}

void SceneManager::sceneWithFade(SceneType type) {
    director().stage().replaceScene(scene(type));
}

void SceneManager::sceneWithFade(SceneType type, float seconds) {
    director().stage().replaceScene(scene(type), {.seconds = seconds, .color = Color::WHITE});
}

void SceneManager::sceneWithFade(SceneType type, Color color) {
    director().stage().replaceScene(scene(type), {.seconds = 2, .color = color});
}

// With seconds at 1, the iris closes during the first second and the switch comes at 2.
void SceneManager::sceneWithClipping(SceneType type, float seconds) {
    Animator::getInstance()->clipping(/*open=*/false, /*close=*/true, seconds, currentLayer);
    currentLayer->runAfter(seconds + 1, [this, type, seconds] {
        sceneWithFade(type);
        // By now sceneWithFade has replaced currentLayer, so the iris opens over the new screen
        // and not over the one that ran this callback.
        Animator::getInstance()->clipping(/*open=*/true, /*close=*/false, seconds, currentLayer);
    });
}

void SceneManager::fade(Callback whileBlack) {
    auto* black = BaseLayer::create(Color::BLACK.withOpacity(TRANSPARENT));
    GameManager::getInstance()->beginIgnoringInteractionEvents(3);
    // Fully black from second 1 to second 2, so the callback at 1.5 has half a second on either
    // side to change things unseen. The three steps add up to the 3 seconds for which input is
    // ignored.
    black->run(sequence(easeInOut(fadeIn(1)), delay(1), easeInOut(fadeOut(1)), removeSelf()));
    currentLayer->addChild(black);
    currentLayer->runAfter(1.5, std::move(whileBlack));
}

// Needs a screen to have been built. Called from within a screen's own creation, it would still
// reach the world of the screen before.
void SceneManager::setGravity(Vec2 gravity, float speed) {
    PhysicsWorld& world = currentScene->getPhysicsWorld();
    world.setGravity(gravity);
    world.setSpeed(speed);
}

bool SceneManager::onContactBegin(const PhysicsContact& contact) {
    if (GameLayer* host = miniGameHost()) host->onContactBegin(contact);
    return true;
}

bool SceneManager::onContactPostSolve(const PhysicsContact& contact) {
    if (GameLayer* host = miniGameHost()) host->onContactSolve(contact);
    return true;
}
