#pragma once

#include "Classes/Common/Prelude.h"

/// Sets the engine up for the game, starts the title, and saves when the game leaves the foreground.
class GameApplication : public Application {
public:
    static constexpr char TITLE[] = "Windmere";
    static constexpr Size DESIGN_RESOLUTION{640, 1136};

    GameApplication() { logDebug("%s is starting", TITLE); }
    static std::unique_ptr<Window> createView(Window::Mode mode);
    /// Lets the engine find the game's resources and fonts.
    static void addSearchPaths();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    KeyValueStore::Rules settingsRules() const override;

private:
    /// Tells the player, once a run, that progress no longer reaches the disk.
    void warnThatProgressIsNotSaved();
    /// Puts the notice of failed saves on the screen that stands, unless it is there already.
    void keepNoticeUp();

    /// Set once the player has answered the notice.
    bool toldOfFailedSaves = false;
    TaskHandle noticeKeeper;
};
