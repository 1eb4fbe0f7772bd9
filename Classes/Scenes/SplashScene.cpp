/*
 * Fades the splash picture in over two seconds, holds it for one, then asks the scene manager for
 * a faded change to the title.
 */
#include "Classes/Scenes/SplashScene.h"

#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/SceneManager.h"

bool SplashScene::init() {
    if (!Tarn::Scene::init()) return false;
    Widget* splash = addSceneFile(*this, Constants::SplashScene::NAME)->get(Constants::SplashScene::SPLASH);
    splash->run(sequence(fadeIn(2), delay(1),
                         [] { SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::TITLE); }));
    return true;
}
