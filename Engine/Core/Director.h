#pragma once

#include <memory>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Platform.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Graphics/FontCache.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/FileUtils.h"
#include "Engine/Storage/KeyValueStore.h"

namespace engine {

/// The engine: owns its services and advances them frame by frame. A host makes one, on what thereby becomes the
/// engine's thread, and everything else reaches it through `director()`.
class Director {
public:
    explicit Director(Platform platform, std::unique_ptr<Application> application = nullptr);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    const Platform& platform() const { return outside; }
    Application* application() const { return app.get(); }
    FileUtils& files() { return fileUtils; }
    KeyValueStore& store() { return keyValueStore; }
    Scheduler& scheduler() { return timedWork; }
    TextureCache& textures() { return textureCache; }
    FontCache& fonts() { return fontCache; }
    AudioEngine& audio() { return audioEngine; }
    Keyboard& keyboard() { return textEntry; }
    TouchDispatcher& touches() { return touchDispatcher; }
    Stage& stage() { return scenes; }
    std::uint32_t random() { return static_cast<std::uint32_t>(randomNumbers()); }

    Window* getView() const { return view.get(); }
    void setView(std::unique_ptr<Window> window) { view = std::move(window); }
    /// The size of the screen in points. The view shows all of it, scaled uniformly and letterboxed.
    void setDesignResolution(Size size) { designSize = size; }
    Size getWinSize() const { return designSize; }
    void setClearColor(Color color) { clearColor = color; }
    void setAnimationInterval(float seconds) { frameInterval = seconds; }
    float getAnimationInterval() const { return frameInterval; }

    /// Runs what other threads have handed over and then, unless the animation is stopped, lets time pass.
    void tick(float delta);
    /// Draws the frame into the view, which the caller then presents or captures.
    void draw();
    /// Seconds that `tick` has let pass.
    double getTime() const { return time; }

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating; }
    void end() { ended = true; }
    bool hasEnded() const { return ended; }
    /// Runs when the engine goes, after its scenes and before its services; the latest first.
    void atShutdown(Callback callback) { shutdownCallbacks.push_back(std::move(callback)); }

    /// Runs a function at the start of the next tick. The one operation that any thread may call, at any time; without
    /// an engine it does nothing.
    static void performOnEngineThread(Callback callback);
    /// Whether there is an engine, for code on other threads, which may be called before it starts or after it ends.
    static bool exists();

private:
    void runHandedOverWork();

    Platform outside;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> view;
    FileUtils fileUtils;
    KeyValueStore keyValueStore;
    TextureCache textureCache;
    FontCache fontCache;
    AudioEngine audioEngine;
    Keyboard textEntry;
    Scheduler timedWork;
    Stage scenes;
    TouchDispatcher touchDispatcher;
    std::mt19937 randomNumbers;
    std::vector<Callback> shutdownCallbacks;
    Size designSize{640, 1136};
    Color clearColor = Color::BLACK;
    float frameInterval = 1.0f / 60;
    double time = 0;
    bool animating = true;
    bool ended = false;
};

Director& director();

}  // namespace engine
