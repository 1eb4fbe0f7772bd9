/*
 * Builds the menu from a scene file, wires its buttons and fades in a veil behind them. The
 * constructor raises the menu flag and switches the notes pad off, and the destructor lowers the
 * flag again, so the flag follows the object's life however the menu is removed. Both ways back to
 * the title go through one helper that stops the music, starts the fade and plays the click.
 */
#include "Classes/Panels/MenuLayer.h"

#include "Classes/App/Vekmanager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Panels/SettingLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace Names = Constants::MenuLayer;

namespace {

constexpr int OPEN_MENU_TAG = 100;
constexpr float HINT_BUTTON_SHIFT = 320;
constexpr Opacity VEIL = 204;

void click() {
    playClick(SoundManager::fileName::YES_BTN);
}

void leaveForTitle() {
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::TITLE);
    click();
}

}  // namespace

MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    MemoManager::getInstance()->setEnabled(false);
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    // A menu that goes with its screen leaves the pad off, or it would open over the next game's opening.
    GameScene* screen = GameScene::current();
    if (!screen) return;
    MemoManager::getInstance()->setEnabled(true);
    screen->setVisibleAds(/*onHeader=*/false, /*onFooter=*/false);
}

bool MenuLayer::init() {
    if (!BaseLayer::init()) return false;
    root = addSceneFile(*this, Names::NAME);
    setTag(OPEN_MENU_TAG);
    click();
    root->get(Names::RETRY)->setVisible(false);
    Widget* hint = root->get(Names::HINT);
    // The hint button moves 320 to the right and takes the height of the settings button, so both
    // must be loaded by now.
    hint->setPosition({hint->getPosition().x + HINT_BUTTON_SHIFT, root->get(Names::SETTING)->getPosition().y});
    run(fadeTo(0.5f, VEIL));
    setupButtons();
    return true;
}

void MenuLayer::setupButtons() {
    root->get(Names::CLOSE)->onTap([this] {
        playClick(SoundManager::fileName::NO_BTN);
        close();
    });
    root->get(Names::HINT)->onTap([] {
        click();
        Vekmanager::getInstance()->VekManagerCallJni(Vekmanager::HINT_MOVIE);
    });
    root->get(Names::SETTING)->onTap([] {
        currentLayer()->addChild(SettingLayer::create());
        click();
    });
    root->get(Names::BACK)->onTap([this] { backToTitle(); });
    root->get(Names::RETRY)->onTap([this] { startAgain(); });
    root->get(Names::OTHER_APP)->onTap(click);
    root->get(Names::SHARE)->onTap(click);
}

// The button is switched off first, so that a second tap can't start another fade to the title.
// Without its tag, the menu is no longer found by a search for an open one while the fade runs.
void MenuLayer::backToTitle() {
    root->get(Names::BACK)->setTouchEnabled(false);
    leaveForTitle();
    setTag(NO_TAG);
}

void MenuLayer::startAgain() {
    // `std::exchange` hands back the old value: the first call reads false and goes on, and later
    // ones return here, so the data is reset once.
    if (std::exchange(startedAgain, true)) return;
    // The screen saves its counters as it goes, over those that the reset stores.
    if (GameScene* screen = GameScene::current()) screen->resetCounters();
    ProgressManager::getInstance()->resetAllData();
    leaveForTitle();
}

void MenuLayer::showTutorialLayer() {
    runAfter(0.5, [] { GameManager::getInstance()->showTutorialLayer(); });
    close();
}
