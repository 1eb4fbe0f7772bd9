/*
 * Advances the engine's services frame by frame and takes them down in order. `tick` runs
 * handed-over work and looks after textures even while the animation is stopped; scenes, timed
 * work and audio move only while it runs. `handedOver` and `current` are shared with other threads
 * under one mutex, and the rest belongs to the engine's thread.
 */
#include "Engine/Core/Director.h"

#include <algorithm>
#include <mutex>

#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr float LONGEST_TICK = 0.1f;

std::mutex handOverMutex;
std::vector<Callback> handedOver;
/// Written under the mutex, for the sake of `performOnEngineThread`.
Director* current = nullptr;

}  // namespace

Director& director() {
    return *current;
}

Director::Director(Platform platform, std::unique_ptr<Application> application)
    : outside(std::move(platform)),
      app(std::move(application)),
      fileUtils(*outside.files, outside.resourceDirectory, outside.writableDirectory, outside.saveFolderLock),
      keyValueStore(fileUtils, app ? app->settingsRules() : KeyValueStore::Rules{}),
      textureCache(fileUtils),
      fontCache(fileUtils),
      audioEngine(fileUtils, *outside.audio),
      touchDispatcher(scenes, textEntry),
      randomNumbers(outside.randomSeed) {
    {
        const std::lock_guard lock(handOverMutex);
        current = this;
    }
    returnLargeBlocksToSystem();
    // Comes after `current` is set, so the application can use `director()` here. `settingsRules`
    // ran earlier, among the initialisers, and cannot rely on that.
    if (app) app->initGLContextAttrs();
}

Director::~Director() {
    touchDispatcher.cancelAll();
    scenes.clear();
    timedWork = {};
    drainReleasePool();
    while (!shutdownCallbacks.empty()) {
        // Taken off the list before it runs, since a callback may add another, which could move
        // the vector's storage. The added one then runs next.
        const Callback callback = std::move(shutdownCallbacks.back());
        shutdownCallbacks.pop_back();
        callback();
        drainReleasePool();
    }
    const std::lock_guard lock(handOverMutex);
    handedOver.clear();
    current = nullptr;
}

void Director::tick(float delta) {
    runHandedOverWork();
    textureCache.collectLoaded();
    if (animating && !ended) {
        // A stall of 3 seconds counts as 0.1, and a negative step as 0.
        delta = std::clamp(delta, 0.0f, LONGEST_TICK);
        time += delta;
        if (scenes.isAboutToChange()) touchDispatcher.cancelAll();
        scenes.tick(delta);
        timedWork.tick(delta);
        audioEngine.tick(delta);
    }
    drainReleasePool();
    textureCache.trim();
}

void Director::draw() {
    Renderer* renderer = view ? view->getRenderer() : nullptr;
    if (!renderer) return;
    renderer->beginFrame(designSize, clearColor);
    scenes.draw(*renderer);
}

void Director::stopAnimation() {
    animating = false;
    touchDispatcher.setEnabled(false);
    audioEngine.setSuspended(true);
}

void Director::startAnimation() {
    animating = true;
    touchDispatcher.setEnabled(true);
    audioEngine.setSuspended(false);
}

void Director::performOnEngineThread(Callback callback) {
    const std::lock_guard lock(handOverMutex);
    if (!current) return;
    handedOver.push_back(std::move(callback));
    Window::wakeUp();
}

bool Director::exists() {
    const std::lock_guard lock(handOverMutex);
    return current;
}

void Director::runHandedOverWork() {
    std::vector<Callback> work;
    {
        const std::lock_guard lock(handOverMutex);
        // Swapped out so that the callbacks run without the lock. One that calls
        // `performOnEngineThread` would otherwise deadlock; as it is, what it adds waits for the
        // next tick.
        work.swap(handedOver);
    }
    for (const Callback& callback : work) callback();
}

}  // namespace engine
