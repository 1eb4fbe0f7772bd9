/*
 * Drives the director frame by frame: events first, then the tick, then drawing and presenting,
 * then sleep until the next frame is due. While nothing is animating, run blocks on window events
 * instead of spinning.
 */
#include "Engine/Core/MainLoop.h"

#include <algorithm>
#include <thread>

#include "Engine/Audio/Decoders.h"
#include "Engine/Core/Director.h"
#include "Engine/Input/WindowEvents.h"

namespace engine {

using Seconds = std::chrono::duration<float>;

MainLoop::MainLoop(Callback onCloseRequest, FrameLog frameLog)
    : onCloseRequest(std::move(onCloseRequest)), frameLog(std::move(frameLog)) {
    closeOnHangUp();
}

void MainLoop::run() {
    auto lastFrame = SteadyClock::now();
    while (!director().hasEnded()) {
        if (!director().isAnimating()) {
            waitForWindowEvent();
            // The time spent asleep must not reach the tick as one huge delta.
            lastFrame = SteadyClock::now();
        }
        const auto now = SteadyClock::now();
        // exchange stores this frame's start and returns the last one, so no time is lost between
        // frames.
        runFrame(Seconds(now - std::exchange(lastFrame, now)).count());
    }
}

void MainLoop::runFrame(float delta) {
    Director& engine = director();
    frameLog.beginFrame();
    dispatchWindowEvents(onCloseRequest);
    engine.tick(delta);
    // Asked again here, because the events or the tick may have stopped the animation.
    if (engine.isAnimating()) {
        engine.draw();
        frameLog.endWork();
        engine.getView()->present();
        frameLog.presented();
        // Not before: the dynamic loader does one thing at a time, and would hold up the graphics driver's libraries.
        startLoadingDecoders();
    }
    const auto interval = std::chrono::duration_cast<SteadyClock::duration>(Seconds(engine.getAnimationInterval()));
    // A late frame moves the schedule instead of being caught up: with a 16 ms interval, a target
    // of 100 and the clock at 150, the next target is 150, not 116.
    nextFrame = std::max(nextFrame + interval, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace engine
