/*
 * Sets up a bare area and can swap in English title pictures, screen and label of the same number
 * sharing one. Nothing is swapped while one of the three nodes is null.
 */
#include "Classes/MiniGames/GameMachineLayer.h"

bool GameMachineLayer::init() {
    return ObjectLayer::init(AREA);
}

void GameMachineLayer::localize() {
    if (!screen1 || !screen2 || !labels) return;
    namespace Pictures = Constants::ImageFileName;
    screen1->get<ImageView>(ObjectName::TITLE)->loadTexture(Pictures::GAME_TITLE_EN_1);
    labels->get<ImageView>(ObjectName::LABEL + std::string("1"))->loadTexture(Pictures::GAME_TITLE_EN_1);
    screen2->get<ImageView>(ObjectName::TITLE)->loadTexture(Pictures::GAME_TITLE_EN_2);
    labels->get<ImageView>(ObjectName::LABEL + std::string("2"))->loadTexture(Pictures::GAME_TITLE_EN_2);
}
