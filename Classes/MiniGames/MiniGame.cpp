/*
 * Carries a mini-game from its title to its end, with the subclass filling the gaps. The start
 * button leads through `start` to the subclass's `startAnimation`, which is to reach
 * `beginTutorial`; taps on the veil then turn the pages until `finishTutorial` hands over to play.
 * `celebrate` stops the updates and ends in `close`, which records the condition and removes the
 * host layer. The nodes found in `initGame` are shared by all these steps.
 */
#include "Classes/MiniGames/MiniGame.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/GameScene.h"

namespace {

constexpr int FOREMOST = 100;
constexpr float ENGLISH_PAGE_SCALE = 0.9f;

}  // namespace

bool MiniGame::initGame(const Description& description) {
    SoundManager::getInstance()->changeBackGroundMusic(description.music, SoundManager::BGM_MINI_GAME_VOLUME);
    if (!BaseLayer::init(Color::WHITE)) return false;
    clearCondition = description.completes;
    root = addSceneFile(*this, description.scene);
    root->setOpacity(TRANSPARENT);
    root->run(fadeIn(0.2f));

    title = root->get<ImageView>(ObjectName::TITLE);
    veil = root->get(ObjectName::BLACK);
    scoreBoard = root->get(ObjectName::SCORE);
    startButton = root->get(ObjectName::START);
    frame = root->get(ObjectName::FRAME);
    // The English texts set the number of pages in Japanese too. The pages must be gathered before
    // `localize`, which walks them and the texts by the same index.
    for (std::size_t number = 1; number <= description.englishPages.size(); ++number) {
        pages.push_back(root->get(ObjectName::TUTORIAL_ + std::to_string(number)));
    }
    if (!isJapanese()) localize(description);
    setupButtons();
    scheduleUpdate();
    return true;
}

void MiniGame::localize(const Description& description) {
    title->loadTexture(description.englishTitle);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* label = pages[i]->get<Text>(ObjectName::LABEL);
        label->setString(description.englishPages[i]);
        label->setScale(ENGLISH_PAGE_SCALE);
    }
}

void MiniGame::setupButtons() {
    setWidgetEvent(startButton, [this] { start(); });
    setWidgetEvent(veil, [this] { tutorial(); });
}

void MiniGame::start() {
    startButton->setTouchEnabled(false);
    if (pageIndex != 0) return;
    scoreBoard->setVisible(false);
    blockInput(2);
    playEffect(fileName::GAME_PUSH, {.volume = 0.7f});
    title->run(fadeOut(1));
    startButton->run(fadeOut(1));
    startAnimation();
}

// Needs at least one page, as `front` on an empty vector is undefined. The veil is enabled here
// because its taps turn the pages.
void MiniGame::beginTutorial() {
    veil->setTouchEnabled(true);
    title->setVisible(false);
    pages.front()->run(fadeIn(1));
    frame->run(fadeIn(1));
}

void MiniGame::tutorial() {
    // A tap during a fade is ignored. The next page starts after 0.5 s and fades in for 1 s, so it
    // can be turned 1.5 s after the last tap. Past the last page the index equals the size, and
    // the first test keeps it from being used.
    if (pageIndex >= pages.size() || pages[pageIndex]->getOpacity() != OPAQUE) return;
    pages[pageIndex]->run(fadeOut(1));
    if (++pageIndex == pages.size()) return finishTutorial();
    pages[pageIndex]->runAfter(0.5, fadeIn(1));
}

void MiniGame::dismissTutorial() {
    run(fadeOut(0.5f));
    frame->run(fadeOut(1));
    veil->setTouchEnabled(false);
    veil->setLocalZOrder(FOREMOST);
    veil->run(dip(1));
}

void MiniGame::showParticle(Vec2 position) {
    playEffect(fileName::COLLISION, {.volume = 0.7f});
    // The position is captured by value, since this runs after the call has returned.
    runAfter(0.1, [this, position] {
        auto* stars = ParticleSystem::create(Constants::Particle::STAR);
        stars->setPosition(position);
        stars->setScale(0.5f);
        stars->runAfter(2, removeSelf());
        addChild(stars, FOREMOST);
    });
}

void MiniGame::celebrate(float applauseDelay, float pictureDelay) {
    unscheduleUpdate();
    playEffect(fileName::CLAP, {.delay = applauseDelay});
    root->get(ObjectName::CLEAR)->run(sequence(delay(pictureDelay), fadeIn(2), delay(4), [this] { close(); }));
}

void MiniGame::close() {
    // The condition is read before `complete` sets it: a first clear blocks touches for 1 s, a
    // replay for only 0.2 s.
    GameManager::getInstance()->createTouchBlockLayer(isDone(clearCondition) ? 0.2f : 1);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    complete(clearCondition);
    if (auto* screen = GameScene::current()) screen->removeObjectLayer();
}

Action MiniGame::dip(float fadeSeconds) {
    return sequence(fadeIn(fadeSeconds), delay(0.5), fadeOut(fadeSeconds));
}

void MiniGame::blockInput(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
}

void MiniGame::setGravity(Vec2 gravity, float speed) {
    SceneManager::getInstance()->setGravity(gravity, speed);
}
