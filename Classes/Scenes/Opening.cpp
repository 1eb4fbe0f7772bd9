/*
 * Plays a story in four frames, paced by `stepCount`. `init` collects the frames and takes the
 * first step, which flies the plane and later brings up the story box; touches go to that box once
 * it exists, and further steps may turn a frame. `fadeIntoRoom` works on the game screen instead,
 * popping its top layer in the dark.
 */
#include "Classes/Scenes/Opening.h"

#include "Classes/Data/Sentence.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/SentenceLayer.h"
#include "Classes/Panels/TutorialLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace {

constexpr int FRAME_COUNT = 4;
constexpr Vec2 ATTIC_WINDOW{320, 580};
constexpr float TAKE_OFF = 2;
constexpr float FLIGHT_TIME = 6;
constexpr float STORY_START = 9;
constexpr float FIRST_TAP = 10;

}  // namespace

bool Opening::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    for (int number = 1; number <= FRAME_COUNT; ++number) frames.emplace_back(front()->getNumbered(number));
    nextScene();
    return finishInit();
}

void Opening::touch(Vec2) {
    if (sentenceLayer) sentenceLayer->onTouchBegan();
}

void Opening::nextScene() {
    // Two pieces of the story share the third frame.
    switch (++stepCount) {
        case 1: return flyPlane();
        case 2: return turnToFrame(2);
        case 3: return turnToFrame(3);
        case 5: return turnToFrame(4);
    }
}

// The plane leaves at 2 seconds and has shrunk to nothing at 8, the story box comes at 9, and the
// input block ends at 10. The eased tumble starts slowly: halfway through the flight only an
// eighth of the turn is done, about 278 degrees of 2222 from an upright start.
void Opening::flyPlane() {
    stopAllActions();
    GameManager::getInstance()->beginIgnoringInteractionEvents(FIRST_TAP);
    const Action tumble = easeIn(rotateTo(FLIGHT_TIME, 2222), 3);
    frames.front()
        ->get(ObjectName::PLANE)
        ->runAfter(TAKE_OFF, together(moveTo(FLIGHT_TIME, ATTIC_WINDOW), scaleTo(FLIGHT_TIME, 0), tumble));
    runAfter(STORY_START, [this] { showStory(); });
}

void Opening::showStory() {
    const Sentence* story = Sentence::createWithSentenceId("1");
    sentenceLayer = SentenceLayer::createWithText(story->getText(), story->getFileName(), "*");
    addChild(sentenceLayer);
}

// `number` counts from 1 and the list from 0, so 2 hides `frames[0]` and shows `frames[1]`; there
// must be a frame before it.
void Opening::turnToFrame(int number) {
    SceneManager::getInstance()->fade([last = frames[number - 2], next = frames[number - 1]] {
        last->setVisible(false);
        next->setVisible(true);
    });
}

void Opening::fadeIntoRoom(float wait) {
    auto* screen = GameScene::current();
    if (!screen) return;
    auto* cover = BaseLayer::create(Color::BLACK.withOpacity(TRANSPARENT));
    cover->setContentSize({1000, 1500});
    // The cover belongs to the screen, not to the layer, because it has to outlive the pop in the
    // middle of its own sequence.
    screen->addChild(cover);
    const auto pop = [screen] { screen->removeObjectLayer(); };
    const auto startPlay = [screen] {
        screen->addChild(TutorialLayer::create());
        SoundManager::getInstance()->play(fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    };
    cover->runAfter(wait,
                    sequence(easeInOut(fadeIn(3)), delay(1), pop, easeInOut(fadeOut(3)), startPlay, removeSelf()));
}

void Opening::Brief() {
    const Size window = director().getWinSize();
    auto* picture = ImageView::create("res/ClearScene/Images/ClearSceneImage.jpg");
    picture->setPosition(window.centre() - Vec2{0, 250});
    addChild(picture);

    auto* arrow = Button::create("res/ClearScene/Images/arrow.png");
    arrow->setRotation(180);
    arrow->setPosition({window.width - 100, window.height / 2 - 400});
    picture->addChild(arrow);
    arrow->onTap([this, picture, arrow] {
        picture->run(fadeOut(2));
        // Hidden at once, so that a second tap during the fade does not skip a step.
        arrow->setVisible(false);
        nextScene();
    });
}
