#pragma once

#include "Classes/Common/BaseLayer.h"

/// A keypad that slides up from the bottom of the screen and takes a six-digit code.
class KeyBoardLayer : public BaseLayer {
public:
    static constexpr char LAYER_NAME[] = "KeyBoardLayer.csb";
    static constexpr char PASSCODE[] = "284936";

    static KeyBoardLayer* create() { return make<KeyBoardLayer>(); }
    bool init() override;

    void show();
    /// Slides down. A full code that is wrong is emptied a second later; any other stays for the next showing.
    void close();
    bool isOpen() const { return open; }
    const std::string& getCode() const { return code; }

    /// A closed keypad stays on its screen, and must not keep touches from it.
    bool hitTest(Vec2 screenPoint) const override { return isVisible() && BaseLayer::hitTest(screenPoint); }

private:
    void setupButton(Widget* key);
    void enter(const Widget& key);
    void slideTo(
        float y, Callback whenThere = [] {});

    Widget* keyPanel = nullptr;
    std::string code;
    bool open = false;
};
