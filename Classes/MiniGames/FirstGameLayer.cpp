#include "Classes/MiniGames/FirstGameLayer.h"

#include "Classes/Manager/GameManager.h"

namespace {

enum Category : unsigned { PADDLE = 1, ENEMY = 2, BALL = 4, BLOCK = 8 };

constexpr PhysicsMasks obstacle(Category category) {
    return {.category = category, .collision = BALL, .contactTest = BALL};
}

constexpr unsigned OBSTACLES = PADDLE | ENEMY | BLOCK;
constexpr int LAST_STAGE = 2;

// The field.
constexpr float MIDDLE = 320;
constexpr float GOAL_Y = 780;
constexpr float PADDLE_Y = 50;
constexpr Vec2 BALL_START{MIDDLE, 150};
constexpr float ENEMY_LEFT = 200;
constexpr float ENEMY_RIGHT = 440;

// Where on the screen a touch steers the paddle.
constexpr float STEERING_TOP = 400;
constexpr float STEERING_LEFT = 120;
constexpr float STEERING_RIGHT = 520;

// The ball's speeds.
constexpr float SPEED = 300;
constexpr float SERVE_SIDEWAYS = 100;
constexpr float CRAWL = 50;
/// A ball that stays this close to one place for a second is stuck, whatever velocity it reads.
constexpr float STILL = 20;
/// A ball whose x keeps within a span this narrow goes up and down on one line: it rides a wall between the tub and the
/// paddle's tip, or bounces between the paddle's peak and the tub's flat bottom, swaying 7 points across. The wider
/// the span, the longer a ball in play can keep within it before it wanders out: up to 5 s within 10 points, but 7.5 s
/// within 20.
constexpr float COLUMN_WIDTH = 10;
/// Well past the longest that a ball in play was seen to keep within COLUMN_WIDTH and then find its own way out, 5 s,
/// when it crept along under the tub's flat bottom above a paddle that followed it a few frames late.
constexpr float COLUMN_TIME = 7;
constexpr float BLOCK_BOOST = 1.2f;
/// The blocks' friction would otherwise flatten the ball's path, until it crossed from one to the other for ever.
constexpr float LEAST_OFF_BLOCK = 200;

}  // namespace

const std::vector<Vec2> FirstGameLayer::CHALK_ERASER_1{{-91.5, -35.5}, {-91.5, 35.5}, {0, 55.5},     {91.5, 35.5},
                                                       {91.5, -35.5},  {0, -55.5},    {-91.5, -35.5}};
const std::vector<Vec2> FirstGameLayer::CHALK_ERASER_2{{-91.5, -100}, {-91.5, 35.5}, {0, 45.5},    {91.5, 35.5},
                                                       {91.5, -100},  {0, -160},     {-91.5, -100}};
const std::vector<Vec2> FirstGameLayer::CHALK_ERASER_3{{-91.5, -120}, {-170, 0},    {-91.5, 35.5}, {91.5, 35.5},
                                                       {170, 0},      {91.5, -120}, {-91.5, -120}};

bool FirstGameLayer::init() {
    namespace Messages = MessageConstants::FrameLayer;
    if (!initGame({.scene = LAYER_NAME,
                   .music = fileName::BGM_MINI_GAME_1,
                   .completes = ConditionType::PADDLE_GAME_CLEARED,
                   .englishTitle = Constants::ImageFileName::GAME_TITLE_EN_1,
                   .englishPages = {Messages::EN_GAME_1_1, Messages::EN_GAME_1_2}})) {
        return false;
    }
    setGravity({}, /*speed=*/2);
    paddle = root->get(ObjectName::ME);
    enemy = root->get(ObjectName::ENEMY_);
    ball = root->get(ObjectName::BALL);
    message = root->get<Text>(ObjectName::MESSAGE);
    if (!isJapanese()) {
        message->setString(MESSAGE_EN);
        message->setFont({.size = message->getFont().size});
    }

    setupObejct(enemy, obstacle(ENEMY));
    setupObejct(paddle, obstacle(PADDLE));
    setupObejct(ball, {.category = BALL, .collision = OBSTACLES, .contactTest = OBSTACLES});
    for (const int number : {1, 2}) setupObejct(root->get(ObjectName::BLOCK + std::to_string(number)), obstacle(BLOCK));
    return true;
}

void FirstGameLayer::setupObejct(Node* node, PhysicsMasks masks) const {
    node->setPhysicsBody(PhysicsBody::create({.shape = shapeFor(*node, masks.category),
                                              .material = {.density = 10, .restitution = 1.2f, .friction = 5},
                                              .masks = masks,
                                              .dynamic = masks.category == BALL,
                                              .mass = 50,
                                              .velocityLimit = SPEED}));
}

PhysicsShape FirstGameLayer::shapeFor(const Node& node, unsigned category) const {
    if (category == BLOCK) return BoxShape{node.getContentSize()};
    if (stage == LAST_STAGE) return PolygonShape{CHALK_ERASER_3};
    if (stage == 0 && category != BALL) return PolygonShape{CHALK_ERASER_1};
    return CircleShape{node.getContentSize().height / 2};
}

void FirstGameLayer::startAnimation() {
    runAfter(0.6, [this] { beginTutorial(); });
}

void FirstGameLayer::finishTutorial() {
    dismissTutorial();
    blockInput(2);
    runAfter(1, [this] { setup(); });
}

void FirstGameLayer::setup() {
    scoreBoard->setVisible(true);
    reset();
    setGravity({}, /*speed=*/1);
    runAfter(0.5, [] { GameManager::getInstance()->endIgnoringInteractionEvents(); });
    playing = true;
}

void FirstGameLayer::reset() {
    ball->setPosition(BALL_START);
    ball->getPhysicsBody()->stop();
    paddle->stopAllActions();
    paddle->setPositionX(MIDDLE);
    message->run(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    launched = false;
    slowTime = 0;
    stillTime = 0;
    restingPlace = BALL_START;
    trail.clear();
}

void FirstGameLayer::touch(Vec2 location) {
    if (playing && !launched) return shoot();
    if (!steersPaddle(location)) return;
    // Moves add up, so a second one on top of the first would overshoot.
    paddle->stopAllActions();
    paddle->run(moveTo(0.1f, {location.x, PADDLE_Y}));
}

void FirstGameLayer::touchMoved(Vec2 location) {
    if (!steersPaddle(location)) return;
    paddle->stopAllActions();
    paddle->setPosition({location.x, PADDLE_Y});
}

bool FirstGameLayer::steersPaddle(Vec2 location) const {
    return launched && !cleared && location.y < STEERING_TOP && location.x > STEERING_LEFT &&
           location.x < STEERING_RIGHT;
}

void FirstGameLayer::shoot() {
    blockInput(0.7f);
    message->stopAllActions();
    message->run(fadeOut(0.5f));
    paddle->run(sequence(moveBy(0.5f, {0, -50}), moveBy(0.2f, {0, 50}), [this] {
        ball->getPhysicsBody()->setVelocity({director().random() % 2 == 1 ? SERVE_SIDEWAYS : -SERVE_SIDEWAYS, SPEED});
        launched = true;
        move();
    }));
}

void FirstGameLayer::move() {
    if (enemy->hasActions()) return;
    enemy->runAfter(0.5, [this] {
        enemy->run(moveTo(0.5f, {ball->getPosition().x > MIDDLE ? ENEMY_RIGHT : ENEMY_LEFT, enemy->getPosition().y}));
    });
}

void FirstGameLayer::update(float delta) {
    if (!launched) return;
    const Vec2 position = ball->getPosition();
    if (position.y < 0) return reset();
    if (position.y > GOAL_Y) return stage == LAST_STAGE ? clearAnimation() : powerUp();
    const Vec2 velocity = ball->getPhysicsBody()->getVelocity();
    slowTime = std::abs(velocity.x) < CRAWL && std::abs(velocity.y) < CRAWL ? slowTime + delta : 0;
    // The contact rules write a brisk velocity back every frame, also to a ball wedged between the tub and a wall or
    // going up and down on one line, so only where the ball goes shows that it is stuck.
    if ((position - restingPlace).length() > STILL) {
        restingPlace = position;
        stillTime = 0;
    } else {
        stillTime += delta;
    }
    if (slowTime > 1 || stillTime > 1 || timeInOneColumn(position.x, delta) > COLUMN_TIME) reset();
}

float FirstGameLayer::timeInOneColumn(float x, float delta) {
    trail.push_front({x, delta});
    float least = x;
    float most = x;
    float time = 0;
    auto track = trail.begin();
    for (; track != trail.end() && time <= COLUMN_TIME; ++track) {
        least = std::min(least, track->x);
        most = std::max(most, track->x);
        if (most - least > COLUMN_WIDTH) break;
        time += track->delta;
    }
    // A later stay in one column takes in every frame from here to the one that broke this stay, so that one and
    // those before it can never count again.
    trail.erase(track, trail.end());
    return time;
}

void FirstGameLayer::onContactBegin(const PhysicsContact& contact) {
    if (contact.find(PADDLE)) move();
}

void FirstGameLayer::onContactPostSolve(const PhysicsContact& contact) {
    move();
    Vec2 velocity = ball->getPhysicsBody()->getVelocity();
    if (contact.find(BLOCK)) {
        velocity.y = std::copysign(std::max(std::abs(velocity.y) * BLOCK_BOOST, LEAST_OFF_BLOCK), velocity.y);
    }
    if (contact.find(PADDLE)) velocity.y = SPEED;
    if (contact.find(ENEMY)) {
        // A ball that was sent down from the enemy's top would be pinned there.
        const bool isPast = ball->getPosition().y > enemy->getPosition().y;
        velocity.y = isPast ? SPEED : -SPEED * static_cast<float>(stage + 1);
    }
    ball->getPhysicsBody()->setVelocity(velocity);
}

void FirstGameLayer::powerUp() {
    launched = false;
    blockInput(3);
    Widget* anger = enemy->get(ObjectName::ANGRY);
    runAfter(0.5, [anger] { anger->setVisible(true); });
    veil->runAfter(2, dip());
    runAfter(2.6, [this, anger] {
        anger->setVisible(false);
        Widget* form = enemy->getNumbered(++stage);
        form->setVisible(true);
        setupObejct(form, obstacle(ENEMY));
        reset();
    });
}

void FirstGameLayer::clearAnimation() {
    cleared = true;
    blockInput(12.5f);
    celebrate(/*applauseDelay=*/2, /*pictureDelay=*/2);
}
