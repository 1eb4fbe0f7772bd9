#pragma once

#include "Engine/Storage/KeyValueStore.h"

namespace engine {

/// What a game gives the engine: the hooks of its life cycle. All run on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    /// Called before a window exists, to choose its `Window::contextAttributes`.
    virtual void initGLContextAttrs() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The keys of its settings, for the key-value store to check what it reads against.
    virtual KeyValueStore::Rules settingsRules() const { return {}; }
};

}  // namespace engine
