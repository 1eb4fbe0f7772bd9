/*
 * Runs actions and timers as shared tasks, which the lists own and handles only watch. Stopping a
 * task merely sets its flag; the next pass over its list skips it and drops it at the end. Lists
 * thus never shrink while they are being walked, though callbacks may add to them.
 */
#include "Engine/Core/Scheduler.h"

#include <algorithm>

#include "Engine/Scene/Node.h"

namespace engine {

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
    // Without this check, moving a handle onto itself would stop its own task.
    if (this != &other) {
        stop();
        task = std::move(other.task);
    }
    return *this;
}

void TaskHandle::stop() {
    if (const auto live = task.lock()) live->stopped = true;
}

bool TaskHandle::isActive() const {
    const auto live = task.lock();
    return live && !live->stopped;
}

TaskHandle Scheduler::startAction(std::shared_ptr<Task> action) {
    return TaskHandle(actions.emplace_back(std::move(action)));
}

TaskHandle Scheduler::startTimer(TimerCallback callback, TimerOptions options, Node* owner) {
    double untilDue = options.delay > 0 ? options.delay : options.interval;
    float sinceCall = 0;
    auto advance = [=, callback = std::move(callback)](float delta) mutable {
        untilDue -= delta;
        sinceCall += delta;
        if (untilDue > TIME_TOLERANCE) return true;
        // Lateness carries over: with an interval of 1 and ticks of 0.4, the third tick calls at
        // 1.2 and leaves 0.8 to wait. The floor of 0 drops calls missed in a long tick, so there
        // is at most one call per tick.
        untilDue = std::max(untilDue + options.interval, 0.0);
        callback(std::exchange(sinceCall, 0.0f));
        return true;
    };
    return TaskHandle(timers.emplace_back(std::make_shared<Task>(Task{.advance = std::move(advance), .owner = owner})));
}

void Scheduler::tick(float delta) {
    // Counted before the actions run, so that a timer started by an action waits for the next
    // tick.
    const std::size_t dueTimers = timers.size();
    advance(actions, actions.size(), delta);
    advance(timers, dueTimers, delta);
}

void Scheduler::advance(Tasks& tasks, std::size_t count, float delta) {
    for (std::size_t i = 0; i < count; ++i) {
        // A reference to the task itself stays valid when a callback's new task makes the vector
        // reallocate.
        Task& task = *tasks[i];
        if (task.stopped || (task.owner && !task.owner->isRunning())) continue;
        // The callback may let go of the last other reference to its owner.
        const RefPtr<Node> keepAlive = task.owner;
        if (!task.advance(delta)) task.stopped = true;
    }
    // Letting a task go frees what its callback holds, which may start or stop others; the list must be whole by then.
    const Tasks all = std::exchange(tasks, {});
    std::ranges::copy_if(all, std::back_inserter(tasks), [](const auto& task) { return !task->stopped; });
}

}  // namespace engine
