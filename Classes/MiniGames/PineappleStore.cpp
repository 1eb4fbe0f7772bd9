/*
 * Fills two lists on the front page and decides what a tap on each row leads to. Rows of today's
 * list go through `openGame`, which opens a game, adds the password card or does nothing,
 * depending on the saved conditions. Ranking rows only raise a question that fades away again. A
 * solved password becomes an installed game in `loadLayer`, and that condition is what `openGame`
 * reads on the next tap.
 */
#include "Classes/MiniGames/PineappleStore.h"

#include "Classes/MiniGames/GameLayer.h"
#include "Classes/MiniGames/PhoneTexts.h"
#include "Classes/Scenes/GameScene.h"

namespace {

constexpr int TODAYS_APPS = 1;
constexpr int RANKING = 2;
constexpr int YES = 1;
constexpr int NO = 2;
constexpr float SCROLL_BAR_WIDTH = 5;
constexpr float ENGLISH_NAME_SCALE = 0.9f;
constexpr Color OPEN_BLUE{0, 122, 255};
constexpr Color GET_GREEN{0, 192, 23};
constexpr float ALERT_FADE_TIME = 0.5f;
constexpr float INSTALL_BLOCK_TIME = 10;
constexpr float INSTALL_MESSAGE_TIME = 3;

}  // namespace

bool PineappleStore::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    setWidgetEvent(front()->get(ObjectName::BACK), [this] { close(); });
    setupTodaysApp();
    setupRankingApp();
    finishInit();
    scheduleUpdate();
    return true;
}

// The second test keeps the installation from being recorded again on later calls.
void PineappleStore::loadLayer() {
    if (isDone(ConditionType::STORE_PASSWORD_SOLVED) && !isDone(ConditionType::APP_INSTALLED)) {
        complete(ConditionType::APP_INSTALLED);
    }
}

void PineappleStore::setupTodaysApp() {
    auto* list = front()->getTagged<ListView>(TODAYS_APPS);
    list->setScrollBarWidth(SCROLL_BAR_WIDTH);
    // Row 0 is the paddle game and is open from the start; row 1 reads GET until the app is
    // installed. The English names set the number of rows in Japanese as well, so the scene needs
    // a row for each.
    for (int i = 0; i < std::ssize(GAME_NAMES_EN); ++i) {
        Widget* row = list->getNumbered(i + 1);
        Widget* button = row->get(ObjectName::BTN);
        const bool opens = i == 0 || isDone(ConditionType::APP_INSTALLED);
        button->get<Text>(ObjectName::LABEL)->setString(opens ? OPEN : GET);
        button->setColor(opens ? OPEN_BLUE : GET_GREEN);
        if (!isJapanese()) {
            auto* name = row->get<Text>(ObjectName::LABEL);
            name->setString(GAME_NAMES_EN[i]);
            name->setScale(ENGLISH_NAME_SCALE);
        }
        setWidgetEvent(row, [this, i] { openGame(i); });
    }
}

// Once `CLEARED` is set, both games open freely. Before that each opens only until it has been
// cleared itself: with the paddle game cleared but `CLEARED` not set, a tap on row 0 does nothing.
// Row 1 brings up the password card while the app is not installed.
void PineappleStore::openGame(int row) {
    using enum ConditionType;
    const bool paddle = row == 0;
    if (isDone(CLEARED)) {
        showNextLayer(GameLayer::createWithItemType(paddle ? GameLayer::PADDLE_GAME : GameLayer::TRAMPOLINE_GAME));
    } else if (paddle && !isDone(PADDLE_GAME_CLEARED)) {
        showNextLayer(GameLayer::createWithItemType(GameLayer::PADDLE_GAME));
    } else if (!paddle && isDone(APP_INSTALLED) && !isDone(TRAMPOLINE_GAME_CLEARED)) {
        showNextLayer(GameLayer::createWithItemType(GameLayer::TRAMPOLINE_GAME));
    } else if (!paddle && !isDone(APP_INSTALLED)) {
        showAlart();
    }
}

void PineappleStore::setupRankingApp() {
    auto* list = front()->getTagged<ListView>(RANKING);
    list->setScrollBarWidth(SCROLL_BAR_WIDTH);
    for (int i = 0; i < std::ssize(APP_NAMES_EN); ++i) {
        Widget* row = list->getNumbered(i + 1);
        auto* name = row->get<Text>(ObjectName::LABEL);
        if (!isJapanese()) name->setString(APP_NAMES_EN[i]);
        setWidgetEvent(row, [this, name] { showAlart(name->getString()); });
    }
}

void PineappleStore::showAlart() {
    front()->addChild(StoreInput::create());
}

// Input is ignored for as long as the fade lasts, so a tap cannot start closing a question that is
// still appearing.
void PineappleStore::showAlart(const std::string& /*text*/) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(ALERT_FADE_TIME);
    Widget* message = front()->get(ObjectName::MESSAGE);
    // Made transparent before it is made visible, or it could flash up at full strength before the
    // fade.
    message->setOpacity(TRANSPARENT);
    message->run(fadeIn(ALERT_FADE_TIME));
    message->setVisible(true);
    Widget* alert = message->get(ObjectName::ALART);
    if (!isJapanese()) alert->get<Text>(ObjectName::LABEL)->setString(GO_STORE_EN);
    // The backdrop and both answers share one handler, so a tap on any of them closes the
    // question.
    for (Widget* way : {message, alert->getTagged(NO), alert->getTagged(YES)}) {
        setWidgetEvent(way, [this, message] { closeAlart(message); });
    }
}

void PineappleStore::closeAlart(Widget* alert) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(ALERT_FADE_TIME);
    // Hidden in the last step of the sequence, as hiding it sooner would cut the fade short.
    alert->run(sequence(fadeOut(ALERT_FADE_TIME), [alert] { alert->setVisible(false); }));
}

void PineappleStore::showInstallMessage() {
    // The block of 10 s outlasts the 3 s for which the message shows, so taps cannot interfere
    // before the page closes.
    touchBlock(INSTALL_BLOCK_TIME);
    showBanner();
    getAlartLabel()->setTextColor(Color::RED);
    setAlartMessage(inDeviceLanguage(START_INSTALL_JP, START_INSTALL_EN));
    runAfter(INSTALL_MESSAGE_TIME, [this] { close(); });
}

// The banner is shown first, since the warning is written on a label inside it. It stays up
// afterwards with the usual text.
void PineappleStore::showErrorMessage() {
    showBanner();
    warnOnLabel(getAlartLabel(), inDeviceLanguage(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN),
                inDeviceLanguage(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

void PineappleStore::showBanner() {
    front()->get(ObjectName::ALART)->setVisible(true);
}

// The strip holds a child of the same name, and the label sits in that inner one, hence the
// repeated lookup. The question's box also bears this name but lies under the message node.
Text* PineappleStore::getAlartLabel() {
    return front()->get(ObjectName::ALART)->get(ObjectName::ALART)->get<Text>(ObjectName::LABEL);
}

void PineappleStore::setAlartMessage(const std::string& text) {
    getAlartLabel()->setString(text);
}

void PineappleStore::close() {
    // The game screen removes the layer from its own stack; without a current screen nothing
    // happens.
    if (auto* screen = GameScene::current()) screen->removeObjectLayer();
}
