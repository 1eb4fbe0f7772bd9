/*
 * Shows the title and leads on to the game. Creation loads the scene file, keeps its widgets and
 * lines up the entrance, at whose end the cover's touch is switched on. A tap then whites the
 * screen out before the scene manager is asked for the next one. Fades that must not be disturbed
 * block input and release it from their own sequence.
 */
#include "Classes/Scenes/TitleScene.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Panels/FrameLayer.h"

namespace Names = Constants::TitleScene;

namespace {

constexpr float WHITE_OUT_TIME = 2;
constexpr float POP_UP_FADE_TIME = 0.5f;
constexpr float STRIP_STEP = 5;

/// Other screens cut straight to the title, so the cover stays a moment to part the two.
float revealDelay() {
    return currentLayer() ? 2 : 0;
}

void blockInput() {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
}

void releaseInput() {
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

}  // namespace

bool TitleScene::init() {
    if (!Tarn::Scene::init()) return false;
    createButtons();
    showSnow();
    return true;
}

void TitleScene::createButtons() {
    Node* root = addSceneFile(*this, Names::NAME);
    titleName = root->get(Names::TITLE_NAME);
    titleChange = root->get(Names::TITLE_CHANGE);
    challenge = root->get(Names::CHALLENGE);
    cover = root->get(Names::FADE);
    challenge->setVisible(isSecondRound());
    root->get(ObjectName::OBJ)->setVisible(isSecondRound());
    fadeImages();
}

void TitleScene::fadeImages() {
    titleChange->setVisible(isSecondRound());
    setWidgetEvent(cover, [this] { sceneTransition(SceneManager::SceneType::GAME); });

    // Counted from creation. With no delay the cover is clear at 2 seconds, the name fades in from
    // 3 to 5, and the cover's touch is switched on at 5.4; with the delay of 2 all this comes 2
    // seconds later.
    const float uncovered = revealDelay() + 2;
    cover->setOpacity(OPAQUE);
    cover->runAfter(revealDelay(), fadeOut(2));
    challenge->runAfter(uncovered + 1, fadeIn(2));
    titleName->runAfter(uncovered + 1,
                        sequence(easeInOut(fadeIn(2)), delay(0.4), [this] { cover->setTouchEnabled(true); }));
}

void TitleScene::sceneTransition(SceneManager::SceneType type) {
    playEffect(SoundManager::fileName::TITLE_BTN);
    // The blocker would not stop a second finger that is down already.
    cover->setTouchEnabled(false);
    blockInput();
    auto* white = BaseLayer::create(Color::WHITE.withOpacity(TRANSPARENT));
    addChild(white);
    white->run(sequence(fadeIn(WHITE_OUT_TIME), [type] {
        SceneManager::getInstance()->sceneWithFade(type, WHITE_OUT_TIME);
        releaseInput();
    }));
}

void TitleScene::showFrameLayer() {
    namespace Messages = MessageConstants::FrameLayer;
    GameManager::getInstance()->beginIgnoringInteractionEvents(1);
    auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::TWO_BUTTONS, Messages::NEW_GAME,
                                             FrameLayer::fileName::WARNING);
    frame->setTouchEvent([this] {
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::SceneType::GAME);
    });
    frame->setMessage(translated({.english = Messages::EN_NEW_GAME,
                                  .korean = "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?",
                                  .japanese = Messages::NEW_GAME}));
}

void TitleScene::showImage(const std::string& file, bool fadesIn) {
    blockInput();
    auto* picture = ImageView::create(file);
    picture->setPosition(director().getWinSize().centre());
    picture->setTouchEnabled(true);
    picture->setOpacity(fadesIn ? TRANSPARENT : OPAQUE);
    addChild(picture);
    // A picture that starts opaque goes through the same half second, unchanged to the eye, so
    // input is released either way.
    picture->run(sequence(fadeIn(POP_UP_FADE_TIME), releaseInput));
    setWidgetEvent(picture, [picture] {
        blockInput();
        // Input is released before the picture removes itself, so the release does not depend on a
        // sequence outliving its node.
        picture->run(sequence(fadeOut(POP_UP_FADE_TIME), releaseInput, removeSelf()));
    });
}

void TitleScene::fadeLabels() {
    titleName->runAfter(revealDelay(), fadeIn(3));
}

// `first` is the upper strip. Once past the window's height it goes below `second` by that one's
// height, and the two swap roles: with `second` at 40 and 1000 high, it lands at -960. The
// bindings are references, so the swap changes `strips` itself.
void TitleScene::update(float) {
    auto& [first, second] = strips;
    if (!first || !second) return;
    for (Node* strip : {first, second}) strip->setPositionY(strip->getPosition().y + STRIP_STEP);
    if (first->getPosition().y <= director().getWinSize().height) return;
    first->setPositionY(second->getPosition().y - second->getContentSize().height);
    std::swap(first, second);
}
