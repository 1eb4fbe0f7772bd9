/*
 * Loads the panel's scene, fades it in over half a second and, outside Japanese, puts the English
 * question on its label at the size the label already had.
 */
#include "Classes/MiniGames/GameAdLayer.h"

bool GameAdLayer::init() {
    namespace Names = Constants::GameAdLayer;
    if (!BaseLayer::init(Color::CLEAR)) return false;
    Node* root = addSceneFile(*this, Names::NAME);
    Widget* display = root->get(Names::DISPLYA);
    display->setOpacity(TRANSPARENT);
    display->run(fadeIn(0.5f));
    if (!isJapanese()) {
        auto* question = display->get<Text>(Names::LABEL);
        question->setString(MessageConstants::GameMachine::EN_PLAY_MORE);
        question->setFont({.size = question->getFont().size});
    }
    return true;
}
