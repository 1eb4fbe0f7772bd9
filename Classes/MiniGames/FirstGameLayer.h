#pragma once

#include <deque>

#include "Classes/MiniGames/MiniGame.h"

/// Pebble Drop, the paddle game. The player bats a ball up past an enemy three times, and the enemy grows each time.
class FirstGameLayer : public MiniGame {
public:
    static constexpr char LAYER_NAME[] = "FirstGameLayer.csb";
    static constexpr char MESSAGE_EN[] = "Hit by tapping!";
    /// The outline of the paddle, and of the enemy's first form.
    static const std::vector<Vec2> CHALK_ERASER_1;
    static const std::vector<Vec2> CHALK_ERASER_2;
    /// The outline of the enemy's last form.
    static const std::vector<Vec2> CHALK_ERASER_3;
    /// Empty, since no strip of this field scrolls.
    static inline const std::vector<float> SCROLL_SPEED;

    static FirstGameLayer* create() { return make<FirstGameLayer>(); }
    bool init() override;

    void update(float delta) override;
    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void onContactBegin(const PhysicsContact& contact) override;
    void onContactPostSolve(const PhysicsContact& contact) override;

    void collision() {}
    bool isClear() const { return false; }
    void moveField(float /*delta*/) {}

private:
    /// Where the ball was across the field at the end of a frame, and how long that frame took.
    struct Track {
        float x;
        float delta;
    };

    void setupObejct(Node* node, PhysicsMasks masks) const;
    PhysicsShape shapeFor(const Node& node, unsigned category) const;
    void startAnimation() override;
    void finishTutorial() override;
    void setup();
    /// Puts the ball back above the paddle.
    void reset();
    void shoot();
    /// Sends the enemy, after a moment's thought, to the side where the ball is.
    void move();
    void powerUp();
    void clearAnimation();
    bool steersPaddle(Vec2 location) const;
    /// Adds the ball's latest frame to its trail and tells for how long, up to a little past COLUMN_TIME, its x has
    /// kept within COLUMN_WIDTH.
    float timeInOneColumn(float x, float delta);

    Widget* paddle = nullptr;
    Widget* enemy = nullptr;
    Widget* ball = nullptr;
    Text* message = nullptr;
    int stage = 0;
    /// For how long the ball has been crawling.
    float slowTime = 0;
    /// Where the ball last came to, after going some way, and for how long it has stayed near there since.
    Vec2 restingPlace;
    float stillTime = 0;
    /// The ball's latest frames, newest first, as far back as they can still tell whether it keeps to one column.
    std::deque<Track> trail;
    bool launched = false;
    bool cleared = false;
};
