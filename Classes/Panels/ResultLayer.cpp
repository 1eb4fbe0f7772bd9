/*
 * Runs the results screen as a one-way sequence: hidden, rolling, revealing, closed. Showing it
 * starts a random roll on each number and, after a delay, lets taps in; each tap then replaces one
 * roll with the stored value, in the order of the table. The last number brings in the OK button,
 * which closes the screen, while the skip button can close it before the first reveal. Closing
 * clears the stored values and finally raises a flag for the owner to read, as the layer doesn't
 * remove itself.
 */
#include "Classes/Panels/ResultLayer.h"

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Manager/TimeManager.h"
#include "Classes/Panels/FrameLayer.h"

namespace {

constexpr Opacity VEIL_OPACITY = 204;
constexpr float DRUM_ROLL_VOLUME = 0.7f;
constexpr float APPLAUSE_TIME = 7;
constexpr int PARTICLE_Z = 100;

std::string randomFrom(unsigned lowest, unsigned highest) {
    // Both ends are included: for 10 and 97 the remainder is 0 to 87, which gives 10 to 97.
    // `highest` must not be below `lowest`.
    return std::to_string(lowest + director().random() % (highest - lowest + 1));
}

struct Figure {
    const char* node;
    std::string (*roll)();
    std::string (*value)();
};

// The order here is the order of the reveal, and the number of entries must match the `numbers`
// array. Each roll keeps a fixed count of digits, such as four for the taps, so the text hardly
// changes width as it rolls.
constexpr std::array<Figure, 3> FIGURES{{
    {.node = "timeCount",
     .roll = [] { return randomFrom(0, 8) + ":" + randomFrom(10, 97) + ":" + randomFrom(10, 97); },
     .value = [] { return TimeManager::getInstance()->toTime(DataManager::getInstance()->getTime()); }},
    {.node = "touchCount",
     .roll = [] { return randomFrom(1000, 9887); },
     .value = [] { return std::to_string(DataManager::getInstance()->getTouchCount()); }},
    {.node = "hintCount",
     .roll = [] { return randomFrom(10, 97); },
     .value = [] { return std::to_string(DataManager::getInstance()->getHintCount()); }},
}};

}  // namespace

bool ResultLayer::init() {
    if (!BaseLayer::init()) return false;
    root = addSceneFile(*this, LAYER_NAME);
    root->setOpacity(TRANSPARENT);
    for (std::size_t i = 0; i < FIGURES.size(); ++i) numbers[i] = root->get<Text>(FIGURES[i].node);
    ok = root->get(ObjectName::OK);
    skip = root->get("skip");
    if (!isJapanese()) localize();
    setWidgetEvent(skip, [this] { askToSkip(); });
    return true;
}

void ResultLayer::show() {
    if (std::exchange(shown, true)) return;
    runAfter(1, [] { SoundManager::getInstance()->play(SoundManager::fileName::DRUM_ROLL_START, DRUM_ROLL_VOLUME); });
    // Until then `hitTest` fails and taps on the sheet do nothing, though the skip button already
    // works.
    runAfter(5.5, [this] { takesTaps = true; });
    root->run(fadeIn(1));
    run(fadeTo(1, VEIL_OPACITY));
    skip->setTouchEnabled(true);
    for (std::size_t i = 0; i < FIGURES.size(); ++i) {
        // The roll runs on the label itself, so that `result` can stop one number and leave the
        // others rolling.
        numbers[i]->run(repeatForever(sequence(delay(0.1), [this, i] { numbers[i]->setString(FIGURES[i].roll()); })));
    }
}

void ResultLayer::onTouchEnded(const Touch&) {
    if (takesTaps) result();
}

void ResultLayer::result() {
    if (revealed == FIGURES.size()) return;
    Text* number = numbers[revealed];
    // The roll has to stop first, or its next turn would write a random number over the true one.
    number->stopAllActions();
    number->setString(FIGURES[revealed].value());
    showParticle(number->getPosition() - Vec2{number->getContentSize().width / 2, 0});
    dismissSkip();
    // With three figures, the third tap raises `revealed` from 2 to 3, and taps are then ignored
    // for 7 seconds instead of 1.
    const bool last = ++revealed == FIGURES.size();
    if (last) finishReveal();
    GameManager::getInstance()->beginIgnoringInteractionEvents(last ? APPLAUSE_TIME : 1);
    playEffect(SoundManager::fileName::DRUM_ROLL_END);
}

void ResultLayer::finishReveal() {
    playEffect(SoundManager::fileName::CLAP, {.delay = 1});
    takesTaps = false;
    // The button gets its handler only after the applause and a fade of one second, about 8
    // seconds after the last reveal.
    ok->runAfter(APPLAUSE_TIME, sequence(fadeIn(1), [this] {
                     ok->setTouchEnabled(true);
                     setWidgetEvent(ok, [this] { close(); });
                 }));
}

void ResultLayer::showParticle(Vec2 point) {
    auto* stars = ParticleSystem::create(Constants::Particle::STAR);
    stars->setPosition(point);
    stars->setScale(0.5f);
    addChild(stars, PARTICLE_Z);
    stars->runAfter(2, removeSelf());
}

void ResultLayer::askToSkip() {
    const char* question = translated({.english = "Would you like to proceed without\n\nlooking at the results?",
                                       .korean = "결과를 보지 않고 계속 하시겠습니까?",
                                       .japanese = "結果を見ずに先に進みますか？"});
    FrameLayer::createWithText(FrameLayer::FrameType::TWO_BUTTONS, question, "")->setTouchEvent([this] {
        dismissSkip();
        close();
    });
}

void ResultLayer::dismissSkip() {
    skip->setTouchEnabled(false);
    skip->run(fadeOut(1));
}

void ResultLayer::close() {
    takesTaps = false;
    ok->setTouchEnabled(false);
    // When the results are skipped early, the timer from `show` may still be waiting, and it would
    // let taps in again.
    stopAllActions();
    DataManager::getInstance()->saveHintCount(0);
    DataManager::getInstance()->saveTimeAndTouchCount(0, 0);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.5f);
    SoundManager::getInstance()->stopMusic();
    root->run(fadeOut(1));
    // The fade and the pause add up to the 1.5 seconds for which input is ignored above.
    run(sequence(fadeOut(1), delay(0.5), [this] { closed = true; }));
}
