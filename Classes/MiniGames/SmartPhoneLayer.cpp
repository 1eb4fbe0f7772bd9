/*
 * Builds the phone's home screen and hands touches on to the lock screen while that is closed.
 * loadLayer() compares the recorded progress with what is shown, and starts the installation if
 * the password is solved but the app is not yet installed. startInstall() is a chain of timers
 * that fill the gauge, brighten the icon and only then record the app as installed. The flag
 * "installing" keeps a reload from disturbing the chain.
 */
#include "Classes/MiniGames/SmartPhoneLayer.h"

#include "Classes/MiniGames/GameLayer.h"
#include "Classes/MiniGames/PassCodeDisplay.h"
#include "Classes/MiniGames/StoreInput.h"

namespace {

constexpr float STATUS_BAR_HEIGHT = 30;
constexpr float FADE_TIME = 0.2f;
constexpr float PADDLE_TITLE_SCALE = 0.44f;
constexpr float TRAMPOLINE_TITLE_SCALE = 0.35f;

// The installation, in seconds from its start.
constexpr double INSTALL_START = 0.5;
constexpr float INSTALL_BLOCK_TIME = 5;
constexpr float ICON_PRESSED_SCALE = 0.8f;
constexpr double GAUGE_APPEARS = 0.5;
constexpr double FIRST_PERCENT = 0.7;
constexpr double PERCENT_STEP = 0.04;
constexpr int PERCENTS = 100;
constexpr double LIGHTS_UP = 5;
constexpr double LIGHT_STEP = 0.01;
/// The icon brightens from this grey to white.
constexpr int DIM = 128;
constexpr int LIGHT_STEPS = 128;

// The level has to be from 0 to 255, as the cast keeps only the low eight bits.
Color grey(int level) {
    const auto value = static_cast<std::uint8_t>(level);
    return {value, value, value};
}

}  // namespace

bool SmartPhoneLayer::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    if (!isDone(ConditionType::PHONE_UNLOCKED)) {
        passCodeDisplay = PassCodeDisplay::create();
        addChild(passCodeDisplay.get());
    }
    icon2 = front()->get<ImageView>(ObjectName::ICON + std::string("2"));
    icon3 = front()->get<ImageView>(ObjectName::ICON + std::string("3"));
    gauge = front()->get(ObjectName::GAUGE);
    obj = front()->get(ObjectName::OBJ);
    if (!isJapanese()) {
        auto* paddleTitle = icon2->get<ImageView>(ObjectName::LABEL);
        paddleTitle->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_1);
        paddleTitle->setScale(PADDLE_TITLE_SCALE);
        auto* trampolineTitle = icon3->get<ImageView>(ObjectName::LABEL);
        trampolineTitle->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_2);
        trampolineTitle->setScale(TRAMPOLINE_TITLE_SCALE);
    }
    setupIcons();
    createStatusBar();
    scheduleUpdate();
    return finishInit();
}

void SmartPhoneLayer::setupIcons() {
    setWidgetEvent(icon2, [] { showNextLayer(GameLayer::createWithItemType(GameLayer::PADDLE_GAME)); });
    setWidgetEvent(icon3, [this] {
        // The icon's colour doubles as its state. It is white only once installed, by
        // showInstalled() or by the last step of the installation; any grey leads to the store.
        if (icon3->getColor() == Color::WHITE) {
            showNextLayer(GameLayer::createWithItemType(GameLayer::TRAMPOLINE_GAME));
        } else {
            addChild(StoreInput::create());
        }
    });
}

void SmartPhoneLayer::createStatusBar() {
    statusBar = SceneFile::load(STATUS_BAR);
    statusBar->setPositionY(getContentSize().height - STATUS_BAR_HEIGHT);
    statusBar->setOpacity(TRANSPARENT);
    statusBar->run(fadeIn(FADE_TIME));
    addChild(statusBar);
}

// Asks for both, because the display is kept after the pattern has been solved, and there is none
// if the phone was open from the start.
bool SmartPhoneLayer::isLocked() const {
    return passCodeDisplay && !isDone(ConditionType::PHONE_UNLOCKED);
}

void SmartPhoneLayer::touch(Vec2 location) {
    if (isLocked()) passCodeDisplay->touch(location);
}

void SmartPhoneLayer::touchMoved(Vec2 location) {
    if (isLocked()) passCodeDisplay->touchMoved(location);
}

void SmartPhoneLayer::touchEnded(Vec2 location) {
    if (isLocked()) passCodeDisplay->touchEnded(location);
}

void SmartPhoneLayer::loadLayer() {
    // A reload in the middle of the installation would hide the gauge and start a second set of
    // timers.
    if (installing) return;
    showInstalled(isDone(ConditionType::APP_INSTALLED));
    // Also an installation that was cut short, by leaving the phone or the game, starts again.
    if (isDone(ConditionType::STORE_PASSWORD_SOLVED) && !isDone(ConditionType::APP_INSTALLED)) startInstall();
}

// Puts the icon into one of its two resting states, and hides the gauge in both.
void SmartPhoneLayer::showInstalled(bool installed) {
    icon3->setColor(grey(installed ? OPAQUE : DIM));
    icon3->setOpacity(installed ? OPAQUE : DIM);
    icon3->get(ObjectName::LABEL)->setOpacity(OPAQUE);
    gauge->setVisible(false);
}

void SmartPhoneLayer::close(const Callback& onClosed) {
    statusBar->run(fadeOut(FADE_TIME));
    // An unlocked phone may still hold its display, which is then left alone.
    if (isLocked()) passCodeDisplay->close();
    ObjectLayer::close(onClosed);
}

void SmartPhoneLayer::startInstall() {
    // Set at once, though the gauge comes half a second later, so that a reload in between does
    // not start over.
    installing = true;
    auto* percentage = gauge->get<Text>(ObjectName::PERCENT);
    auto* bar = gauge->get<LoadingBar>(ObjectName::GAUGE);
    Widget* title = icon3->get(ObjectName::LABEL);
    // showInstalled() has left the title opaque; it is hidden here to fade in along with the icon.
    title->setOpacity(TRANSPARENT);
    percentage->setString("0%");
    bar->setPercent(0);
    runAfter(INSTALL_START, [this, percentage, bar] {
        GameManager::getInstance()->beginIgnoringInteractionEvents(INSTALL_BLOCK_TIME);
        icon3->setColor(grey(DIM));
        icon3->run(sequence(delay(0), scaleTo(FADE_TIME, ICON_PRESSED_SCALE)));
        // Made visible but transparent, so that it has something to fade in from.
        gauge->setOpacity(TRANSPARENT);
        gauge->setVisible(true);
        gauge->runAfter(GAUGE_APPEARS, fadeIn(FADE_TIME));
        // One timer for each percent, counted from this callback and not from startInstall(): 1%
        // comes after 0.7 seconds, 100% after 0.7 + 99 * 0.04 = 4.66.
        for (int percent = 1; percent <= PERCENTS; ++percent) {
            runAfter(FIRST_PERCENT + PERCENT_STEP * (percent - 1), [percentage, bar, percent] {
                percentage->setString(std::to_string(percent) + "%");
                bar->setPercent(static_cast<float>(percent));
            });
        }
    });
    runAfter(LIGHTS_UP, [this, title] {
        gauge->setVisible(false);
        // The last step is 127, which gives the icon 128 + 127 = 255, exactly the white that its
        // tap handler looks for. The title goes twice as fast, from 0 to 254.
        for (int step = 0; step < LIGHT_STEPS; ++step) {
            runAfter(LIGHT_STEP * step, [this, title, step] {
                icon3->setColor(grey(DIM + step));
                icon3->setOpacity(static_cast<Opacity>(DIM + step));
                title->setOpacity(static_cast<Opacity>(2 * step));
            });
        }
        // Due with the last step, 1.27 seconds after the gauge has gone. Until then nothing is
        // recorded, and the icon does not yet open the game.
        runAfter(LIGHT_STEP * (LIGHT_STEPS - 1), [this] {
            installing = false;
            complete(ConditionType::APP_INSTALLED);
            // Back to the size of its neighbour, now that it is no longer busy.
            icon3->run(scaleTo(FADE_TIME, 1));
        });
    });
}
