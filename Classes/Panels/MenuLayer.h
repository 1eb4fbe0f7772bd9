#pragma once

#include "Classes/Common/BaseLayer.h"

/// The in-game menu: a hint, the settings, or back to the title. The notes pad can't be opened while it is up.
class MenuLayer : public BaseLayer {
public:
    static MenuLayer* create() { return make<MenuLayer>(); }
    MenuLayer();
    ~MenuLayer() override;
    bool init() override;

    void close() { removeFromParent(); }
    /// Only closes the menu: the delayed tutorial goes with it.
    void showTutorialLayer();
    void setupVolumeIcon() {}
    void switchingVolume() {}
    void setVolumeTexture() {}

private:
    void setupButtons();
    void backToTitle();
    void startAgain();

    Node* root = nullptr;
    bool startedAgain = false;
};
