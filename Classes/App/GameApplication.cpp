/*
 * Prepares the engine, opens the title scene and looks after saving. The OpenGL attributes have to
 * be set before a window is made, and launching makes a window only if the caller has set none.
 * Leaving the foreground saves the tables and the current game screen, and closing the window
 * takes the same path. A failed save starts a timer that puts a notice on whichever screen stands
 * until the player answers it.
 */
#include "Classes/App/GameApplication.h"

#include "Classes/App/Vekmanager.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Manager/TextureManager.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace {
/// Shows beside a letterboxed screen, and behind the header and footer.
constexpr Color BACKDROP{0x1d, 0x1a, 0x2b};
constexpr char NOT_SAVED_NOTICE[] = "notSavedNotice";
}  // namespace

std::unique_ptr<Window> GameApplication::createView(Window::Mode mode) {
    return std::make_unique<Window>(Window::Options{.title = TITLE, .size = DESIGN_RESOLUTION, .mode = mode});
}

void GameApplication::addSearchPaths() {
    for (const char* folder : Constants::SearchPath::LIST) {
        logDebug("%s", folder);
        director().files().addSearchPath(folder);
    }
    director().fonts().setFallbacks({"default.otf", "fallback.ttc"});
}

void GameApplication::initGLContextAttrs() {
    Window::contextAttributes = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::applicationDidFinishLaunching() {
    Director& engine = director();
    // playInWindow has set a view and checked its renderer by now, and that window must stay.
    if (!engine.getView()) engine.setView(createView(Window::Mode::FITTED));
    engine.setDesignResolution(DESIGN_RESOLUTION);
    engine.setClearColor(BACKDROP);
    SoundManager::getInstance();
    engine.getView()->setKeepScreenOn(true);
    engine.setAnimationInterval(1.0f / 60);
    addSearchPaths();
    TextureManager::getInstance();
    Vekmanager::getInstance()->initJni();
    // Set before the title opens, so that a save made there is covered too. The handler holds
    // this, so the application must outlive it.
    engine.files().setSaveFailureHandler([this] { warnThatProgressIsNotSaved(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::TITLE);
    return true;
}

void GameApplication::warnThatProgressIsNotSaved() {
    // Every later save fails the same way, and the player needs to hear it only once, but for certain: a save can fail
    // before any screen stands, or just as one gives way to the next, and the notice would go with it.
    if (toldOfFailedSaves || noticeKeeper.isActive()) return;
    noticeKeeper = director().scheduler().startTimer([this](float) { keepNoticeUp(); }, {});
}

void GameApplication::keepNoticeUp() {
    Layer* screen = currentLayer();
    if (!screen || !screen->isRunning() || director().stage().isChanging()) return;
    // The name marks a notice that is already up; without this check each run of the timer would
    // add another.
    if (screen->getChildByName(NOT_SAVED_NOTICE)) return;
    namespace Messages = MessageConstants::FrameLayer;
    FrameLayer* frame = FrameLayer::createNotice(
        {.english = Messages::EN_NOT_SAVED, .korean = Messages::KO_NOT_SAVED, .japanese = Messages::NOT_SAVED},
        FrameLayer::fileName::WARNING);
    if (!frame) return;
    frame->setName(NOT_SAVED_NOTICE);
    // Only an answer ends the timer. If the screen goes first, the notice goes with it, and a
    // later run puts one on the new screen.
    frame->setTouchEvent([this] {
        toldOfFailedSaves = true;
        noticeKeeper.stop();
    });
}

void GameApplication::applicationDidEnterBackground() {
    director().stopAnimation();
    CsvManager::getInstance()->saveAll();
    // With no game screen standing, only the tables are saved.
    if (auto* screen = GameScene::current()) screen->save();
}

KeyValueStore::Rules GameApplication::settingsRules() const {
    return DataManager::settingsRules();
}

void GameApplication::applicationWillEnterForeground() {
    director().startAnimation();
    logDebug("%s is back in the foreground", TITLE);
}
