/*
 * Shows the credits from their scene file; the tap handler is set at once, but touch is turned on
 * late, so an early tap can't skip the credits.
 */
#include "Classes/Scenes/CreditScene.h"

#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/SceneManager.h"

bool CreditScene::init() {
    if (!Tarn::Scene::init()) return false;
    createButtons();
    return true;
}

void CreditScene::createButtons() {
    Widget* credits = addSceneFile(*this, Constants::CreditScene::NAME)->get(Constants::CreditScene::SENTENCE);
    credits->runAfter(3, [credits] { credits->setTouchEnabled(true); });
    setWidgetEvent(credits, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::TITLE); });
}
