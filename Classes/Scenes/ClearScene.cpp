/*
 * Ends a round: init decides between two endings, records the clear, and starts a timed zoom over
 * the background that finishes by fading in a caption. With every book found the review panel and
 * the ginger caption are used, otherwise the frame panel and the sentence caption. A tap on the
 * caption leads to the title or, once, to an invitation to play on; showNextLayer replaces the
 * caption with the panel instead. The ways out meet in sceneTransition, which fades to the title.
 */
#include "Classes/Scenes/ClearScene.h"

#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Panels/BonusListLayer.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Panels/ResultLayer.h"

namespace Names = Constants::ClearScene;
namespace Messages = MessageConstants::FrameLayer;

namespace {

constexpr Opacity VEIL_OPACITY = 80;

Text* createLabel(const std::string& text, float size, Color color, Vec2 position) {
    auto* label = Text::create(text, {.size = size});
    label->setTextColor(color);
    label->setAlignment(TextAlign::CENTER);
    label->setPosition(position);
    return label;
}

}  // namespace

bool ClearScene::init() {
    if (!Tarn::Scene::init()) return false;
    // Taken before resetGingerBread below, because createButtons and the later steps choose the
    // ending by the count the round ended with.
    allFound = BonusListLayer::getGingerCount() == BonusListLayer::neededCount;
    createButtons();
    SoundManager::getInstance()->stopMusic();
    complete(ConditionType::CLEARED);
    ProgressManager::getInstance()->resetGingerBread();
    CsvManager::getInstance()->saveAll();
    runAfter(2, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    });
    return true;
}

void ClearScene::createButtons() {
    Node* root = addSceneFile(*this, Names::NAME);
    background = root->get(Names::BACKGROUND);
    panel = root->get(allFound ? Names::REVIEW : Names::FRAME);
    caption = root->get(allFound ? Names::GINGER : Names::SENTENCE);
    reviewButton = panel->get<Button>(Names::REVIEW);
    // These buttons are looked up inside the chosen panel, so panel has to be set first, and both
    // panels need a review and a title button.
    titleButton = panel->get<Button>(Names::TITLE);
    addChild(resultLayer = ResultLayer::create());

    setWidgetEvent(reviewButton, [this] {
        reviewButton->setTouchEnabled(false);
        leaveInASecond();
    });
    setWidgetEvent(caption, [this] { onCaptionTapped(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(panel, [this] { sceneTransition(); });
    runAnimation();
}

// Timed from the start of the scene: the zoom out begins at 2.45 s and lasts 6.45 s, then two
// steps in take 0.1 + 0.4 s each, so windUp runs at about 9.9 s. It stops the music that init
// started at 2 s, and the caption is readable and tappable some 3 s later, at about 12.9 s. The
// last move runs at once after windUp, not after the caption.
void ClearScene::runAnimation() {
    const auto stepIn = [](float scale) { return sequence(scaleTo(0.1f, scale), delay(0.4)); };
    const Action toJetty = together(moveTo(0.2f, {658, 911.5f}), scaleTo(0.2f, 1.14f));
    const Action toWindow = scaleTo(0.1f, 2.01f);
    const auto windUp = [this] {
        SoundManager::getInstance()->stopMusic();
        // Touch is turned on only after the fade, so the caption can't be tapped before it is
        // fully shown.
        caption->runAfter(2, sequence(fadeIn(1), [this] { caption->setTouchEnabled(true); }));
    };
    background->runAfter(
        2.45, sequence(scaleTo(6.45f, 0.4f), stepIn(0.55f), stepIn(0.8f), windUp, allFound ? toJetty : toWindow));
}

void ClearScene::onCaptionTapped() {
    if (allFound || DataManager::getInstance()->isReview()) return leaveInASecond();
    showAndroidReview();
}

void ClearScene::showAndroidReview() {
    // Saved before anything is shown, so the next clear finds isReview true and onCaptionTapped
    // goes straight to the title.
    DataManager::getInstance()->saveReviewFlg();
    const Vec2 centre = director().getWinSize().centre();
    caption->setOpacity(TRANSPARENT);
    addChild(LayerColor::create(Color::BLACK.withOpacity(VEIL_OPACITY)));

    // The black letters would be lost on the picture without paper behind them.
    auto* card = ImageView::create("continue_card.png");
    card->setPosition(centre - Vec2{0, 52});
    addChild(card);
    addChild(createLabel("恭喜你成功通过了第一关，\n冒险还未结束，\n继续前进吧！！！", 40, Color::BLACK, centre));

    auto* button = Button::create("res/Images/frame_btn_orange.png");
    button->setPosition(centre - Vec2{0, 300});
    button->addChild(createLabel("继续冒险", 30, Color::WHITE, button->getContentSize().centre()));
    addChild(button);
    setWidgetEvent(button, [this] { leaveInASecond(); });
}

// Three cases follow from the two flags. Books found and not yet reviewed: the panel fades in with
// its buttons live. Found and reviewed: it fades to transparent with the buttons off, and a tap on
// the panel itself leads on. Not found: it fades in with nothing live, and showFrameLayer turns
// the buttons on later.
void ClearScene::showNextLayer() {
    const bool reviewed = DataManager::getInstance()->isReview();
    caption->setTouchEnabled(false);
    panel->run(sequence(fadeTo(1, allFound && reviewed ? TRANSPARENT : OPAQUE), delay(1), [this, reviewed] {
        enableButtons(allFound && !reviewed);
        panel->setTouchEnabled(allFound);
        if (!allFound) showFrameLayer();
    }));
}

void ClearScene::showFrameLayer() {
    // The same two seconds as the delay below, so input returns about when the dialog appears.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    panel->get(ObjectName::LABEL)->run(fadeIn(1));
    Widget* book = panel->get(ObjectName::OBJ);
    book->run(repeatForever(sequence([book] { book->setVisible(!book->isVisible()); }, delay(0.3))));
    runAfter(2, [this] {
        // The dialog starts with the English text; Korean and Japanese then replace it, and any
        // other language keeps the English.
        auto* dialog = FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, Messages::EN_GINGER,
                                                  FrameLayer::fileName::WARNING);
        if (deviceLanguage() == Language::KOREAN) {
            dialog->setMessage("태엽왜가리님의 책을 찾아보자!\n\n타이틀 화면으로 돌아가서 플레이하자!");
        } else if (isJapanese()) {
            dialog->setMessage(Messages::GINGER);
            dialog->getFrameNode()->get(Constants::FrameLayer::FRAME)->setVisible(false);
        }
        enableButtons(true);
    });
}

void ClearScene::localize() {
    // The cast gives null both when the child is absent and when it is no Text, so either case
    // leaves the panel as it is.
    auto* label = dynamic_cast<Text*>(panel->getChildByName(Names::LABEL));
    if (!label || !allFound) return;
    const bool korean = deviceLanguage() == Language::KOREAN;
    label->setString(korean
                         ? "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 부탁드립니다.\n\n향후 개발에 도움이됩니다."
                         : Messages::EN_REVIEW);
    titleButton->setTitleText(korean ? "시시하기" : FrameLayer::BORING);
    reviewButton->setTitleText(korean ? "네" : FrameLayer::EN_YES);
    for (Text* text : {label, titleButton->getTitleLabel(), reviewButton->getTitleLabel()}) {
        // Only the size is carried over; the other font fields go back to their defaults.
        text->setFont({.size = text->getFont().size});
    }
}

void ClearScene::enableButtons(bool enabled) {
    reviewButton->setTouchEnabled(enabled);
    titleButton->setTouchEnabled(enabled);
}

void ClearScene::leaveInASecond() {
    runAfter(1, [this] { sceneTransition(); });
}

void ClearScene::sceneTransition() {
    // With these off, a second tap during the fade can't ask for the transition again.
    titleButton->setTouchEnabled(false);
    panel->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::TITLE);
}
