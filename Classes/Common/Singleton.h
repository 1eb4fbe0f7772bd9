#pragma once

#include <utility>

#include "Engine/Core/Director.h"

/// The one `T`, kept in `instance`. It is made on first use and lives as long as the engine. A class whose `init` has
/// work to do gets it called once it can be reached, so that work may use the singleton itself.
template <class T>
T* singleton(T*& instance) {
    if (instance) return instance;
    instance = new T;
    engine::director().atShutdown([&instance] { delete std::exchange(instance, nullptr); });
    if constexpr (requires { instance->init(); }) instance->init();
    return instance;
}
