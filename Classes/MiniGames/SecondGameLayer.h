#pragma once

#include "Classes/MiniGames/MiniGame.h"

/// Tumbling Barrel, the trampoline game. A bear's barrel car scatters Taro's stationery over three skies, and the
/// player steers him from side to side as he bounces up to fetch it.
class SecondGameLayer : public MiniGame {
public:
    static constexpr char LAYER_NAME[] = "SecondGameLayer.csb";

    static SecondGameLayer* create() { return make<SecondGameLayer>(); }
    bool init() override;

    /// Watches for the boy dropping out of the sky.
    void update(float delta) override;
    /// Steers him.
    void update2(float delta);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { steerTowards(touch.location); }
    void onTouchEnded(const Touch& /*touch*/) override { direction = Direction::NONE; }
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    /// Collects what he has touched.
    void onContactBegin(const PhysicsContact& contact) override;

    void collision();
    void moveField() {}

private:
    enum class Direction { NONE, LEFT, RIGHT };

    static void setupObejct(Node* node, PhysicsMasks masks);
    void startAnimation() override;
    void tellStory();
    void scatterThings();
    void finishTutorial() override;
    void setup();
    void jump();
    void leaveTrampoline();
    Widget* getNextLayer() const;
    void enterSky();
    void fall();
    void land();
    void hitGround();
    void clearAnimation();
    void steerTowards(Vec2 location);
    /// Takes the boy out of the player's hands, and stops him where he is.
    void lock();
    void showOnly(const Widget* field);

    Widget* boy = nullptr;
    Widget* ground = nullptr;
    Widget* trampoline = nullptr;
    /// From the lowest to the highest.
    std::array<Widget*, 3> skies{};
    TaskHandle steering;
    Direction direction = Direction::NONE;
    int score = 0;
    bool locked = false;
};
