#pragma once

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
    /// Where something last came to, and for how long it has stayed within a reach of there since.
    struct Stay {
        Vec2 anchor;
        float time = 0;
        /// Counts the time while `place` stays within `reach` of the anchor, and starts again from `place` once it
        /// leaves; returns the time counted.
        float last(Vec2 place, float reach, float delta);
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

    Widget* paddle = nullptr;
    Widget* enemy = nullptr;
    Widget* ball = nullptr;
    Text* message = nullptr;
    int stage = 0;
    /// For how long the ball has been crawling.
    float slowTime = 0;
    Stay rest;
    /// Only the ball's x goes into it: a ball that goes up and down in one narrow column gets nowhere either.
    Stay column;
    bool launched = false;
    bool cleared = false;
};
