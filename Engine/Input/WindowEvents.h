#pragma once

#include "Engine/Core/Scheduler.h"

namespace engine {

/// Hands what has happened in the window to the engine: touches, typing, and minimising as the background.
void dispatchWindowEvents(const Callback& onCloseRequest);
/// Has the closing of the terminal (SIGHUP) taken as a request to close, as SDL takes Ctrl-C and SIGTERM.
void closeOnHangUp();
/// Sleeps until there is something to dispatch, or `Window::wakeUp` is called.
void waitForWindowEvent();

}  // namespace engine
