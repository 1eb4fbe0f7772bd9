/*
 * Creates the chosen mini-game as its child and forwards input to it. The forwarding methods use
 * `game` unchecked, so they may run only after `initWithItemType` has succeeded, which it does not
 * when no game could be made.
 */
#include "Classes/MiniGames/GameLayer.h"

#include "Classes/MiniGames/FirstGameLayer.h"
#include "Classes/MiniGames/SecondGameLayer.h"

GameLayer* GameLayer::createWithItemType(ItemType type) {
    return makeWith<GameLayer>([type](GameLayer& host) { return host.initWithItemType(type); });
}

bool GameLayer::initWithItemType(ItemType type) {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    if (type == TRAMPOLINE_GAME) {
        game = SecondGameLayer::create();
    } else {
        game = FirstGameLayer::create();
    }
    if (!game) return false;
    addChild(game);
    return true;
}

// Both edges are excluded, and only the height counts. Moves and ends pass unfiltered, so a drag
// begun inside goes on outside.
void GameLayer::touch(Vec2 location) {
    const float y = toLayerPoint(location).y;
    if (y > AREA.bottom() && y < AREA.top()) game->touch(location);
}

void GameLayer::touchMoved(Vec2 location) {
    game->touchMoved(location);
}

void GameLayer::touchEnded(Vec2 location) {
    game->touchEnded(location);
}

void GameLayer::onContactBegin(const PhysicsContact& contact) {
    game->onContactBegin(contact);
}

void GameLayer::onContactSolve(const PhysicsContact& contact) {
    game->onContactPostSolve(contact);
}

void GameLayer::close(const Callback& onClosed) {
    game->run(fadeOut(0));
    run(fadeOut(0));
    ObjectLayer::close(onClosed);
    SoundManager::getInstance()->changeBackGroundMusic(fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}
