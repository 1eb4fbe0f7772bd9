#pragma once

#include <memory>
#include <string>

#include "Engine/Graphics/Image.h"

struct SDL_Window;

namespace engine {

class Renderer;

/// The engine's view: a resizable window with its renderer. It opens on first use.
class Window {
public:
    enum class Mode {
        /// For a player: as large as asked for, or as fits the display, and presented in step with it.
        FITTED,
        /// Exactly the size asked for, and never waiting for the display.
        EXACT,
        /// As `EXACT`, but needs no display and shows on none.
        OFFSCREEN,
    };
    struct Options {
        std::string title;
        Size size;
        Mode mode = Mode::FITTED;
    };
    /// Bits a pixel that windows ask of OpenGL.
    struct ContextAttributes {
        int red, green, blue, alpha, depth, stencil;
    };
    static inline ContextAttributes contextAttributes{.red = 8, .green = 8, .blue = 8};

    explicit Window(Options options);
    ~Window();

    /// Null when the window can't be opened, which is reported once.
    Renderer* getRenderer();
    void present();
    /// In the units of mouse events.
    Size getSize() const;
    /// The point of a letterboxed screen that lies at a share of the window's width and height, from its top left.
    Vec2 toScreenPoint(Vec2 shareOfWindow, Size screen) const;

    void setIcon(const Image& icon);
    void setKeepScreenOn(bool keepOn);
    /// Waits for the player to dismiss it. Off screen it only goes to the log.
    void showMessageBox(const std::string& title, const std::string& message);
    /// Ends a `waitForWindowEvent`, from any thread.
    static void wakeUp();

private:
    bool open();

    Options options;
    bool openingTried = false;
    std::shared_ptr<SDL_Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace engine
