#pragma once

#include "Classes/Common/BaseLayer.h"

/// Six pages on the controls, over a dark veil. Making one marks the opening as seen; when it goes, the game screen
/// shows its header and footer.
class TutorialLayer : public BaseLayer {
public:
    static constexpr char EN_SINGLE_TOUCH_ICON[] = "tutorial_1-1.png";
    static constexpr char EN_DOUBLE_TOUCH_ICON[] = "tutorial_3-1.png";
    static constexpr char EN_LONG_TOUCH_ICON[] = "tutorial_2-1.png";
    static constexpr char EN_MUSIC_ICON[] = "tutorial_5-1.png";
    static constexpr char EN_MEMO_ICON[] = "tutorial_6-1.png";
    static constexpr char EN_HINT_ICON[] = "tutorial_4-1.png";

    static TutorialLayer* create() { return make<TutorialLayer>(); }
    TutorialLayer();
    ~TutorialLayer() override;
    bool init() override;
    bool hitTest(Vec2) const override { return true; }

    /// Shows a notice whose button ends the tutorial.
    void showFrameLayer();

private:
    void localize();
    void turnPage();
    void finish();

    Node* root = nullptr;
    std::vector<ImageView*> pages;
    Widget* touchArea = nullptr;
    std::size_t pageIndex = 0;
};
