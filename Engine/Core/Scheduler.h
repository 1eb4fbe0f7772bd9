#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

using Callback = std::function<void()>;

/// Sums of frame times miss round numbers by a hair; a moment this close counts as reached.
inline constexpr double TIME_TOLERANCE = 1e-5;

/// Work that the scheduler advances every tick.
struct Task {
    /// Given the tick's length; returns whether there is more to do.
    std::function<bool(float delta)> advance;
    /// If set, the task waits until this node is in a running scene, and keeps it alive while it runs.
    Node* owner = nullptr;
    bool stopped = false;
};

/// Stops its task when it goes.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : task(task) {}
    TaskHandle(TaskHandle&&) = default;
    TaskHandle& operator=(TaskHandle&& other) noexcept;
    ~TaskHandle() { stop(); }

    void stop();
    bool isActive() const;

private:
    std::weak_ptr<Task> task;
};

struct TimerOptions {
    /// Seconds between calls; 0 is every tick.
    float interval = 0;
    /// Seconds to the first call; 0 is one interval.
    float delay = 0;
};

/// Advances all timed work: first the actions, then the timers, each in the order it was started. Work started during
/// a tick begins with the next one.
class Scheduler {
public:
    using TimerCallback = std::function<void(float delta)>;

    [[nodiscard]] TaskHandle startAction(std::shared_ptr<Task> action);
    [[nodiscard]] TaskHandle startTimer(TimerCallback callback, TimerOptions options, Node* owner = nullptr);
    void tick(float delta);

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;
    static void advance(Tasks& tasks, std::size_t count, float delta);

    Tasks actions;
    Tasks timers;
};

}  // namespace engine
