#pragma once

#include "Classes/Scenes/ObjectLayer.h"

class PassCodeDisplay;

/// The phone: a home screen with the two games under a status bar, behind a pattern lock until that is opened. The
/// second game has to be got from the store first, and installs before the player's eyes.
class SmartPhoneLayer : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "SmartPhoneLayer.csb";
    static constexpr char STATUS_BAR[] = "StatusBar.csb";

    static SmartPhoneLayer* create() { return make<SmartPhoneLayer>(); }
    bool init() override;
    void update(float /*delta*/) override {}

    // While the phone is locked, the lock screen hears of every touch.
    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded(Vec2 location) override;

    /// Shows the second game as installed or not, and installs it once its password has been given.
    void loadLayer() override;
    void close(const Callback& onClosed) override;
    /// The second game's icon fills up with a gauge, then comes to life; then the game counts as installed.
    void startInstall();

private:
    void setupIcons();
    void createStatusBar();
    bool isLocked() const;
    void showInstalled(bool installed);

    Node* statusBar = nullptr;
    /// Null when the phone was already open.
    RefPtr<PassCodeDisplay> passCodeDisplay;
    ImageView* icon2 = nullptr;
    ImageView* icon3 = nullptr;
    Widget* gauge = nullptr;
    Widget* obj = nullptr;
    bool installing = false;
};
