/*
 * Opens an SDL window with its renderer on the first getRenderer, and turns window positions into
 * screen points. open starts video, asks for the context bits, and creates the window and then the
 * device; a step that fails leaves its reason in SDL's error for getRenderer to log. The window's
 * deleter also shuts video down, and the device holds a share of the window, so the teardown runs
 * in reverse. A flag under a mutex tells other threads whether they may post events.
 */
#include "Engine/Graphics/Window.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Surface.h"

namespace engine {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float LARGEST_SHARE_OF_DISPLAY = 0.9f;
constexpr int SMALLEST_SIDE = 160;

/// Lets other threads post to SDL's event queue only while there is one.
std::mutex eventQueueMutex;
bool hasEventQueue = false;

void setHasEventQueue(bool exists) {
    const std::lock_guard lock(eventQueueMutex);
    hasEventQueue = exists;
}

// A variable that is set but empty counts as missing.
bool hasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The hints must be set before SDL_InitSubSystem, which reads the driver choice as it starts.
bool startVideo(Window::Mode mode) {
    constexpr char NO_DISPLAY[] = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
    // Unless the user has chosen a driver, only the display that the environment leads to is tried: the libraries of
    // display servers that are not there complain on the terminal.
    const bool onX =
        mode != Window::Mode::OFFSCREEN && !hasVariable("SDL_VIDEODRIVER") && !hasVariable("WAYLAND_DISPLAY");
    if (onX && !hasVariable("DISPLAY")) {
        SDL_SetError("%s", NO_DISPLAY);
        return false;
    }
    if (onX) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The mouse is one finger and a touch screen several: neither should be reported as the other as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL would turn SIGINT and SIGTERM into quit events; in these modes they keep their usual
    // effect on the process.
    if (mode != Window::Mode::FITTED) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats an SDL_VIDEODRIVER in the environment, to which a normal hint
    // gives way.
    if (mode == Window::Mode::OFFSCREEN) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (onX) SDL_SetError("no X server answers at DISPLAY=%s", std::getenv("DISPLAY"));
        return false;
    }

    // Without a display SDL falls back on a driver that shows nothing, which is no use to a player.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The "x11" hint set above counts as chosen too, so the fallback is looked for only when
    // WAYLAND_DISPLAY led here. A driver that the user named is kept even if it shows nothing.
    if (mode != Window::Mode::FITTED || (chosen && *chosen) || (driver != "offscreen" && driver != "dummy"))
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("%s", NO_DISPLAY);
    return false;
}

void stopVideo(SDL_Window* window) {
    // Cleared first, so that wakeUp can't post while the queue is being taken down.
    setHasEventQueue(false);
    // The deleter also runs for a null window, when creation failed after video had started.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL applies these when it creates an OpenGL window, so they must be set before that.
void askForContext(const Window::ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

Size fittedToDisplay(Size wanted) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return wanted;
    // A wish of 2000 by 1000 on a usable 1000 by 1000 gets room of 900 by 900 and becomes 900 by
    // 450. A wish of 800 by 600 on 1920 by 1080 is within the room and stays as it is.
    const Size room{std::min(wanted.width, static_cast<float>(display.w) * LARGEST_SHARE_OF_DISPLAY),
                    std::min(wanted.height, static_cast<float>(display.h) * LARGEST_SHARE_OF_DISPLAY)};
    return fitInside(wanted, room).size;
}

}  // namespace

Window::Window(Options options) : options(std::move(options)) {}

// Defined here because the header only declares Renderer, and its unique_ptr needs the whole type
// to delete it.
Window::~Window() = default;

Renderer* Window::getRenderer() {
    // The flag is set before the attempt, so a failure is logged once and later calls return null
    // without trying again.
    if (!std::exchange(openingTried, true) && !open()) logError("can't open a window: %s", SDL_GetError());
    return renderer.get();
}

bool Window::open() {
    if (!startVideo(options.mode)) return false;
    askForContext(contextAttributes);
    const bool fitted = options.mode == Mode::FITTED;
    const Size size = fitted ? fittedToDisplay(options.size) : options.size;
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                                flags | (fitted ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
    };
    SDL_Window* created = create(SDL_WINDOW_OPENGL);
    // Without OpenGL a plain window is tried. The deleter is attached even to null, so that video
    // is still shut down in the end.
    window.reset(created ? created : create(0), stopVideo);
    if (!window) return false;
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIDE, SMALLEST_SIDE);

    SDL_Renderer* device = SDL_CreateRenderer(window.get(), -1, fitted ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!device) return false;
    // The deleter's copy of `window` keeps the window and video alive until the last holder of the
    // device lets go.
    renderer = std::make_unique<Renderer>(
        std::shared_ptr<SDL_Renderer>(device, [owner = window](SDL_Renderer* gone) { SDL_DestroyRenderer(gone); }));
    setHasEventQueue(true);
    return true;
}

void Window::present() {
    if (renderer) renderer->present();
}

Size Window::getSize() const {
    // Before opening this is the size asked for, which may be larger than the one that the display
    // allows.
    if (!window) return options.size;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::toScreenPoint(Vec2 shareOfWindow, Size screen) const {
    const Size size = getSize();
    const Rect shown = fitInside(screen, size);
    // Flips y, since shares count from the top and points from the bottom. For a 200 by 100 screen
    // in a 400 by 400 window, the shown box is 400 by 200 at (0, 100). The share (0.5, 0.25) is
    // (200, 300) in the window, (200, 200) in the box and (100, 100) on the screen. Places on the
    // bars give points outside the screen.
    const Vec2 inWindow{shareOfWindow.x * size.width, (1 - shareOfWindow.y) * size.height};
    return (inWindow - shown.origin) * (screen.width / shown.size.width);
}

void Window::setIcon(const Image& icon) {
    // The surface only borrows the pixels and is freed after the call; SDL makes its own copy.
    // Before the window is open, the icon is not remembered.
    if (window) SDL_SetWindowIcon(window.get(), surfaceOver(icon).get());
}

void Window::setKeepScreenOn(bool keepOn) {
    // SDL reads the hint when video starts, so a choice made before the window opens still holds.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, keepOn ? "0" : "1");
    if (window) keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::showMessageBox(const std::string& title, const std::string& message) {
    logDebug("message box \"%s\": %s", title.c_str(), message.c_str());
    if (options.mode == Mode::OFFSCREEN) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window.get());
}

void Window::wakeUp() {
    // Held across the check and the push, so that stopVideo can't end the queue between them.
    const std::lock_guard lock(eventQueueMutex);
    SDL_Event event{.type = SDL_USEREVENT};
    if (hasEventQueue) SDL_PushEvent(&event);
}

}  // namespace engine
