#pragma once

#include <chrono>

#include "Engine/Core/FrameLog.h"
#include "Engine/Core/Scheduler.h"

namespace engine {

/// Plays the engine in its view in real time: paced to the frame interval, and asleep while the animation is stopped.
class MainLoop {
public:
    /// `onCloseRequest` answers the close button, Ctrl-C, SIGTERM and SIGHUP; it is expected to end the engine.
    explicit MainLoop(Callback onCloseRequest, FrameLog frameLog = FrameLog());

    /// Runs until the engine is ended.
    void run();
    /// Takes the window's events, lets `delta` seconds pass, shows the frame and waits until the next is due.
    void runFrame(float delta);

private:
    using SteadyClock = std::chrono::steady_clock;

    Callback onCloseRequest;
    FrameLog frameLog;
    SteadyClock::time_point nextFrame = SteadyClock::now();
};

}  // namespace engine
