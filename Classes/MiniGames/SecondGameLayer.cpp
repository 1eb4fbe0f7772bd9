/*
 * Plays the game as a cycle of timed steps. After the opening story, jump() carries the boy off
 * the trampoline, swaps the ground for a sky and launches him there; update() then waits for him
 * to drop out, and fall() brings the ground back. land() closes the cycle with another jump, a
 * crash or the ending. Whether the ground is visible tells the steps which half of the cycle they
 * are in. Steering runs beside all this on its own timer, which moves him by the direction that
 * touches have set.
 */
#include "Classes/MiniGames/SecondGameLayer.h"

#include "Classes/Manager/GameManager.h"

namespace {

// The values are bits, so that masks can join them with "|". COLLECTED has no bit set and
// therefore matches no mask.
enum Category : unsigned { COLLECTED = 0, BOY = 1, THING = 2, SPARE = 4 };

/// Where the crash throws each of his things.
constexpr std::array<Vec2, 5> SCATTERED{{{-100, 100}, {-100, 600}, {320, 1236}, {740, 600}, {740, 100}}};

constexpr Vec2 ON_TRAMPOLINE{320, 190};
constexpr float TRAMPOLINE_LEFT = 200;
constexpr float TRAMPOLINE_RIGHT = 440;
constexpr float LEFTMOST = 40;
constexpr float RIGHTMOST = 600;
constexpr float ABOVE_SCREEN = 1236;
constexpr float BELOW_SKY = -220;
// Lower than BELOW_SKY, so that the boy does not count as fallen while he still waits for his
// launch.
constexpr float FALLEN = -300;

constexpr float STEERING_SPEED = 180;
constexpr float LAUNCH_SPEED = 1300;
constexpr Vec2 GRAVITY{0, -980};
// How fast the world's time passes.
constexpr float CARRIED_PACE = 0.6f;
constexpr float FLYING_PACE = 0.8f;

Action tumbleTo(float seconds, Vec2 position) {
    return together(moveTo(seconds, position), rotateTo(seconds, 720));
}

}  // namespace

bool SecondGameLayer::init() {
    namespace Messages = MessageConstants::FrameLayer;
    if (!initGame({.scene = LAYER_NAME,
                   .music = fileName::BGM_MINI_GAME_2,
                   .completes = ConditionType::TRAMPOLINE_GAME_CLEARED,
                   .englishTitle = Constants::ImageFileName::GAME_TITLE_EN_2,
                   .englishPages = {Messages::EN_GAME_2_1, Messages::EN_GAME_2_2, Messages::EN_GAME_2_3,
                                    Messages::EN_GAME_2_4}})) {
        return false;
    }
    // The physics world stands still at first: the story moves everybody by actions alone.
    setGravity({}, /*speed=*/0);
    boy = root->get(ObjectName::ME);
    ground = root->getNumbered(1);
    trampoline = ground->get(ObjectName::OBJ);
    skies = {root->getNumbered(2), root->getNumbered(3), root->getNumbered(4)};

    Widget* passerBy = skies[1]->getNumbered(1);
    passerBy->run(repeatForever(sequence(delay(0.1), moveTo(5, {740, 600}), moveTo(0, {-100, 500}))));
    // Separate from update(), which is scheduled only for the flights, so that he can be steered
    // on the way down to the trampoline too.
    steering = director().scheduler().startTimer([this](float delta) { update2(delta); }, {}, this);
    setupObejct(boy, {.category = BOY, .collision = 0, .contactTest = THING});
    return true;
}

// Only the boy gets a dynamic body, so gravity and velocity leave the things where they are. With
// a collision mask of 0 nothing bounces off anything; touching is merely reported.
void SecondGameLayer::setupObejct(Node* node, PhysicsMasks masks) {
    node->setPhysicsBody(PhysicsBody::create({.shape = BoxShape{node->getContentSize()},
                                              .material = {.density = 10, .restitution = 0.1f, .friction = 10},
                                              .masks = masks,
                                              .dynamic = masks.category == BOY,
                                              .mass = 50}));
}

void SecondGameLayer::startAnimation() {
    GameManager::getInstance()->createTouchBlockLayer(5);
    runAfter(1, [this] { tellStory(); });
}

void SecondGameLayer::tellStory() {
    root->get(ObjectName::BEAR)->run(sequence(moveBy(1, {-300, 0}), delay(1), moveBy(1, {-600, 0})));
    playEffect(fileName::CAR, {.volume = 0.7f, .delay = 1.2f});
    playEffect(fileName::COLLISION, {.delay = 2.2f});
    // Timed with the crash sound. The boy's tumble lasts 2 seconds and so ends at 4.2, before he
    // is put on the trampoline at 5.
    runAfter(2.2, [this] { scatterThings(); });
    veil->runAfter(4, dip());
    runAfter(5, [this] {
        boy->setPosition(ON_TRAMPOLINE);
        boy->get(ObjectName::FACE)->setVisible(true);
        trampoline->setVisible(true);
        scoreBoard->setVisible(true);
    });
    runAfter(5.5, [this] { beginTutorial(); });
}

void SecondGameLayer::scatterThings() {
    for (std::size_t i = 0; i < SCATTERED.size(); ++i) {
        Widget* thing = root->get(ObjectName::ITEM + std::to_string(i + 1));
        thing->setVisible(true);
        thing->run(tumbleTo(1.5f, SCATTERED[i]));
    }
    boy->run(tumbleTo(2, {ON_TRAMPOLINE.x, ABOVE_SCREEN}));
}

void SecondGameLayer::finishTutorial() {
    dismissTutorial();
    blockInput(3);
    // Steering is refused until setup() has set "playing", so this comes before the first jump.
    runAfter(1.2, [this] { setup(); });
    runAfter(3, [this] { jump(); });
}

void SecondGameLayer::setup() {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    playing = true;
}

// Called for both halves of a jump: with the ground in view he leaves it, otherwise he is launched
// into the sky that is showing.
void SecondGameLayer::jump() {
    if (ground->isVisible()) return leaveTrampoline();
    enterSky();
}

void SecondGameLayer::leaveTrampoline() {
    setGravity({}, CARRIED_PACE);
    // Ends the endless spin that enterSky() started in the jump before; he leaves the trampoline
    // upright.
    boy->stopAllActions();
    boy->setRotation(0);
    boy->run(moveTo(1.5f, {boy->getPosition().x, ABOVE_SCREEN}));
    veil->run(sequence(
        delay(1.5), [] { blockInput(1); }, dip()));
    playEffect(fileName::JUMP);
    runAfter(2, [this] {
        Widget* field = getNextLayer();
        // Has to come before jump() below, which would send him off the trampoline again if the
        // ground were still visible.
        showOnly(field);
        for (const char* name : {"1", "2"}) {
            const Node* holder = field->getChildByName(name);
            Node* thing = holder ? holder->getChildByName(ObjectName::OBJ) : nullptr;
            // A thing that was collected on an earlier visit has removed itself from its holder,
            // so there may be none to set up.
            if (thing) setupObejct(thing, {.category = THING, .collision = 0, .contactTest = BOY | SPARE});
        }
        jump();
    });
}

// A falling boy gets the ground. Otherwise the score picks the sky: 0 or 1 the lowest, 2 the
// middle one, 3 or more the highest.
Widget* SecondGameLayer::getNextLayer() const {
    if (boy->getPhysicsBody()->getVelocity().y < -1) return ground;
    if (score > 2) return skies[2];
    return score > 1 ? skies[1] : skies[0];
}

void SecondGameLayer::showOnly(const Widget* field) {
    ground->setVisible(field == ground);
    for (Widget* sky : skies) sky->setVisible(field == sky);
}

void SecondGameLayer::enterSky() {
    boy->setOpacity(TRANSPARENT);
    boy->setPositionY(BELOW_SKY);
    boy->run(repeatForever(rotateBy(2, 360)));
    runAfter(1.5, [this] {
        setGravity(GRAVITY, FLYING_PACE);
        // Against a gravity of 980 this carries him about 1300 * 1300 / (2 * 980) = 862 up, from
        // -220 to roughly 642.
        boy->getPhysicsBody()->setVelocity({0, LAUNCH_SPEED});
        boy->run(fadeIn(0.2f));
        // He needs 1300 / 980 / 0.8, about 1.7 seconds, to reach the top, so the watch can start
        // after that.
        scheduleUpdate({.delay = 2});
    });
}

void SecondGameLayer::update(float /*delta*/) {
    if (boy->getPosition().y < FALLEN) fall();
}

void SecondGameLayer::fall() {
    // Comes first, or every further frame below FALLEN would start another fall.
    unscheduleUpdate();
    setGravity({}, CARRIED_PACE);
    blockInput(2);
    boy->getPhysicsBody()->stop();
    runAfter(1.5, [this] {
        showOnly(ground);
        // Only the height changes: where he left the sky sideways is where he comes down.
        boy->setPositionY(ABOVE_SCREEN);
    });
    // A relative move, which counts on his having been put above the screen: 1236 - 1100 ends at
    // 136.
    const Action descend = sequence(moveBy(2, {0, -1100}), [this] { land(); });
    veil->run(sequence(delay(0.5), dip(), [this, descend] { boy->run(descend); }));
}

// A full score wins wherever he comes down. Otherwise he must be strictly between 200 and 440 to
// bounce; at 200 exactly he hits the ground.
void SecondGameLayer::land() {
    if (score == std::ssize(SCATTERED)) return clearAnimation();
    const float x = boy->getPosition().x;
    if (x > TRAMPOLINE_LEFT && x < TRAMPOLINE_RIGHT) return jump();
    hitGround();
}

void SecondGameLayer::hitGround() {
    blockInput(2);
    // Before the new actions, since lock() stops whatever he is running.
    lock();
    boy->run(sequence(
        moveBy(0.2f, {0, -50}), [this] { showParticle(boy->getPosition()); }, fadeOut(0.5f),
        moveTo(0.2f, ON_TRAMPOLINE), [this] { boy->setRotation(0); }, fadeIn(0.5f)));
    // The sequence above takes 0.2 + 0.5 + 0.2 + 0.5 = 1.4 seconds, so it is over before the jump
    // stops his actions.
    runAfter(1.7, [this] {
        jump();
        locked = false;
    });
}

void SecondGameLayer::clearAnimation() {
    // Not undone after this, so that he can no longer be steered during the ending.
    lock();
    trampoline->setVisible(false);
    boy->setRotation(0);
    boy->get(ObjectName::FACE)->run(fadeOut(1));
    GameManager::getInstance()->createTouchBlockLayer(9.5f);
    celebrate(/*applauseDelay=*/0, /*pictureDelay=*/1);
}

void SecondGameLayer::lock() {
    locked = true;
    direction = Direction::NONE;
    boy->stopAllActions();
}

bool SecondGameLayer::onTouchBegan(const Touch& touch) {
    steerTowards(touch.location);
    return true;
}

// Only the half of the screen counts, not the distance from the boy; the exact middle means right.
// As moves come here too, a finger dragged across the middle turns him round.
void SecondGameLayer::steerTowards(Vec2 location) {
    if (!playing || locked) return;
    direction = location.x < director().getWinSize().width / 2 ? Direction::LEFT : Direction::RIGHT;
}

void SecondGameLayer::update2(float delta) {
    if (direction == Direction::NONE) return;
    // Scaled by the frame time to keep the speed even: a frame of 0.05 seconds moves him 9.
    const float way = STEERING_SPEED * delta * (direction == Direction::LEFT ? -1.0f : 1.0f);
    boy->setPositionX(std::clamp(boy->getPosition().x + way, LEFTMOST, RIGHTMOST));
}

void SecondGameLayer::onContactBegin(const PhysicsContact& contact) {
    PhysicsBody* body = contact.find(THING);
    if (!body || ground->isVisible()) return;
    // While the thing fades for half a second he may touch it again; without its category it is no
    // longer found, and scores only once.
    body->setCategory(COLLECTED);
    body->getNode()->stopAllActions();
    body->getNode()->run(sequence(fadeOut(0.5f), removeSelf()));
    playEffect(fileName::ITEM_GET2);
    scoreBoard->get<Text>(ObjectName::LABEL)->setString(std::to_string(++score));
}

void SecondGameLayer::collision() {
    blockInput(2);
    showParticle({boy->getPosition().x + 100, 80});
}
