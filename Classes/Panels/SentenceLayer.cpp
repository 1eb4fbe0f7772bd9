/*
 * Types the story by timer and moves on by taps. Each tick asks the current piece for one letter,
 * until the piece comes to rest at the end of a page; the timer then stops and a mark blinks. A
 * tap either completes the page, restarts the timer for the next page, or fades the finished piece
 * out and moves to the next one while the opening changes its frame. The flags of the piece decide
 * which of these happens, and `pieceIndex` says which piece is meant.
 */
#include "Classes/Panels/SentenceLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/Opening.h"

namespace {

constexpr Size BAND{640, 200};
constexpr Opacity BAND_OPACITY = 191;
constexpr float BUTTON_TITLE_SIZE = 26;
constexpr float LETTER_INTERVAL = 0.1f;
constexpr float FADE_TIME = 0.2f;
constexpr float SLIDE_TIME = 0.5f;
constexpr float ENDING_TIME = 8;

/// The opening lies directly on the room. Null if it is not there.
Opening* findOpening() {
    const auto* screen = GameScene::current();
    if (!screen) return nullptr;
    const auto layers = screen->getObjectLayers();
    return layers.size() > 1 ? dynamic_cast<Opening*>(layers[1].get()) : nullptr;
}

int openingStep() {
    const Opening* opening = findOpening();
    return opening ? opening->getStepCount() : 0;
}

}  // namespace

bool SentenceLayer::initWithText(const std::string& texts, const std::string& pictures, const std::string& separator) {
    if (!BaseLayer::init(Color::BLACK.withOpacity(BAND_OPACITY))) return false;
    const auto [width, height] = director().getWinSize();
    waitMark = createButton({0.8f * width, 75}, "▽", [] {});
    closeButton = createButton({0.5f * width, 0.05f * height}, "閉じる", [this] { closeButton->setVisible(false); });
    replayButton = createButton({0.2f * width, 0.06f * height}, "", [this] { replayButton->setVisible(false); });
    addChild(container = Layer::create());
    setPositionY(-BAND.height);
    setContentSize(BAND);
    setSwallowTouches(false);
    setText(texts, pictures, separator);
    return true;
}

// A button without a title gets a picture instead. Each starts out transparent and deaf to
// touches, so it has no effect until something else brings it up.
Button* SentenceLayer::createButton(Vec2 position, const std::string& title, Callback callback) {
    auto* button = title.empty() ? Button::create(Constants::ImageFileName::AGAIN) : Button::create();
    button->getTitleLabel()->setFontSize(BUTTON_TITLE_SIZE);
    button->setTitleText(title);
    button->setAnchorPoint({0.5f, 1});
    button->setPosition(position);
    button->setOpacity(TRANSPARENT);
    button->setTouchEnabled(false);
    button->onTap(std::move(callback));
    addChild(button);
    return button;
}

void SentenceLayer::setText(const std::string& texts, const std::string& pictures, const std::string& separator) {
    const auto pieceTexts = Tarn::Common::splitString(texts, separator);
    auto piecePictures = Tarn::Common::splitString(pictures, separator);
    // Every text needs a picture entry, as both lists are read with the same index: three texts
    // with one picture get two empty names, and surplus pictures are dropped.
    piecePictures.resize(pieceTexts.size());
    for (std::size_t i = 0; i < pieceTexts.size(); ++i) {
        container->addChild(pieces.emplace_back(PageLayer::createWithText(pieceTexts[i], piecePictures[i])));
    }
    startTyping(FADE_TIME);
}

void SentenceLayer::startTyping(float firstDelay) {
    scheduleUpdate({.interval = LETTER_INTERVAL, .delay = firstDelay});
}

void SentenceLayer::update(float) {
    PageLayer* piece = pieces[pieceIndex];
    if (!piece->isFinishAnimete()) piece->runAnimation();
    // This is read after the letter was shown, so the timer stops in the same tick in which the
    // piece comes to rest or finishes.
    if (!piece->isRunningAnimete()) waitForTap();
}

void SentenceLayer::waitForTap() {
    unscheduleUpdate();
    waitMark->run(repeatForever(sequence(fadeIn(FADE_TIME), fadeOut(FADE_TIME))));
}

bool SentenceLayer::onTouchBegan() {
    logDebug("TOUCH %d", openingStep());
    waitMark->stopAllActions();
    waitMark->setOpacity(TRANSPARENT);

    PageLayer* piece = pieces[pieceIndex];
    // This is settled before `runSlideAnimation` moves `pieceIndex` on. With two pieces, asking
    // again after the slide from the first would say yes, and the opening would end before the
    // second was typed.
    const bool isLastPiece = pieceIndex + 1 == pieces.size();
    if (piece->isRunningAnimete()) {
        piece->runAnimationAll();
        waitForTap();
    } else if (!piece->isFinishAnimete()) {
        startTyping(LETTER_INTERVAL);
    } else if (!isLastPiece) {
        currentLayer()->runAfter(SLIDE_TIME, [] {
            logDebug("opening %d", openingStep());
            // The opening is looked up again when the timer fires, as it may have gone in the
            // meantime.
            if (Opening* opening = findOpening()) opening->nextScene();
        });
        runSlideAnimation();
    }

    // `runAnimationAll` may have finished the piece just now, so the tap that completes the last
    // page also ends the opening.
    if (isLastPiece && piece->isFinishAnimete()) {
        endOpening();
        showKeywordLayer();
    }
    return true;
}

void SentenceLayer::runSlideAnimation() {
    const auto pages = pieces[pieceIndex++]->getLabel();
    double letterCount = 0;
    for (const auto& page : pages) letterCount += static_cast<double>(page.size());
    double headStart = 0;
    for (const auto& page : pages) {
        // Each letter goes a little before the one to its left, and more so on each later page.
        headStart += SLIDE_TIME / letterCount;
        // With two pages of ten letters the head start is 0.025 and then 0.05 seconds: the last
        // letter of the first page goes at 0.275, that of the second at 0.05. The total is never 0
        // here, since a piece has no empty pages.
        for (int i = 0; Text * letter : page)
            letter->runAfter(std::max(SLIDE_TIME - headStart * i++, 0.0), fadeOut(FADE_TIME));
    }

    const int step = openingStep();
    // The step is read before the delayed `nextScene` runs, so it is the step being left. After
    // steps 1, 2 and 4 typing resumes in 3 seconds, otherwise in 1.
    const bool frameChanges = step == 1 || step == 2 || step == 4;
    const float pause = frameChanges ? 2.5f : 0.5f;
    GameManager::getInstance()->createTouchBlockLayer(pause);
    startTyping(SLIDE_TIME + pause);
}

void SentenceLayer::endOpening() {
    runAfter(1, [] { SoundManager::getInstance()->stopMusic(6); });
    // The last piece stays finished, so another tap would end the opening again; the block holds
    // taps off meanwhile.
    GameManager::getInstance()->createTouchBlockLayer(ENDING_TIME);
    Opening::fadeIntoRoom(1);
}

void SentenceLayer::readAgain() {
    container->setPositionX(0);
    pieceIndex = 0;
    for (Button* button : {closeButton, replayButton}) button->run(fadeOut(FADE_TIME));
    // The pieces must be reset before typing restarts, because `update` passes over one that is
    // still marked as finished.
    for (PageLayer* piece : pieces) piece->reset();
    startTyping(FADE_TIME);
}

void SentenceLayer::close() {
    // The pieces themselves stay in the list, so `pieceIndex` remains valid; one without pages
    // simply finishes when it is run.
    for (PageLayer* piece : pieces) piece->release();
    closeButton->setVisible(false);
}
