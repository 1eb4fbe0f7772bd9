/*
 * Runs by itself once created: input is blocked, the television swells at 1.5 seconds, and `close`
 * follows at 4, refreshing the layers while still covered, then fading out, removing itself and
 * giving input back.
 */
#include "Classes/Scenes/TvAction.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/GameScene.h"

bool TvAction::init() {
    if (!BaseLayer::init()) return false;
    root = addSceneFile(*this, LAYER_NAME);
    root->setOpacity(TRANSPARENT);
    root->run(fadeIn(1));
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    root->get(ObjectName::TV)->runAfter(1.5, scaleTo(0.1f, 1.1f));
    runAfter(4, [this] { close(); });
    return true;
}

void TvAction::close() {
    if (auto* screen = GameScene::current()) screen->loadObjectLayers();
    root->run(sequence(fadeOut(1), [this] {
        removeFromParent();
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }));
}
