#pragma once

#include <array>

#include "Classes/Common/BaseLayer.h"

/// The phone's lock screen: nine buttons, each a blank, a star or a moon, that open the phone when they show the
/// pattern that its wallpaper hints at.
class PassCodeDisplay : public BaseLayer {
public:
    using Pattern = std::array<float, 9>;

    static constexpr char LAYER_NAME[] = "PassCodeDisplay.csb";
    static constexpr Pattern DEFAULT_SCALE{1, 1, 1, 1, 1, 1, 1, 1, 1};
    /// Entry i is the state of button i + 1.
    static constexpr Pattern CORRECT_SCALE{0, 0, 2, 1, 0, 0, 1, 0, 2};
    /// Lasts as long as the process, unsaved, so the phone is found as it was left until the game restarts.
    static inline Pattern currentScale = DEFAULT_SCALE;
    static constexpr char DEFAULT_MESSAGE_JP[] = "ロックされています";
    static constexpr char DEFAULT_MESSAGE_EN[] = "It’s locked.";
    static constexpr char ERROR_MESSAGE_JP[] = "パターンが一致しません";
    static constexpr char ERROR_MESSAGE_EN[] = "not matched.";

    static PassCodeDisplay* create() { return make<PassCodeDisplay>(); }
    bool init() override;
    /// Opens the phone once the pattern has held for a moment. A wrong pattern is not told: the keys stay free.
    void update(float delta) override;

    void touch(Vec2 /*location*/) override {}
    void touchMoved(Vec2 /*location*/) override {}
    void touchEnded(Vec2 /*location*/) override {}

    void setupButton(Widget* button);
    void unlock();
    void showErrorMessage();
    /// Fades the lock screen out; the panel stays.
    void close();

    /// The direction from `b` to `a`, in degrees clockwise from the left, in [0, 360).
    static float getAngle(Vec2 a, Vec2 b);
    /// The first button still to be traced that lies within reach of the touch point.
    Widget* getNextButton() const;
    /// How many buttons have been traced.
    int getPatternCount() const;

private:
    static void showState(Widget* button, int index);

    std::array<int, CORRECT_SCALE.size()> traceOrder{};
    std::vector<Widget*> buttons;
    Node* root = nullptr;
    Node* lineNode = nullptr;
    Text* messageLabel = nullptr;
    Vec2 touchPoint;
    float inputTimer = 0;
};
