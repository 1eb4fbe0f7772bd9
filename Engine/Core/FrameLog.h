#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

/// For measuring the engine from outside: one line for every frame shown, and the peak memory when it closes. Off
/// unless it is given a file. Each line reads `frame AT WORK PROCESSOR PRESENT PEAK NOTES`: when the frame was shown,
/// in nanoseconds since 1970; microseconds spent making it, first as they passed and then as the engine's thread had
/// a processor; microseconds spent showing it; the peak memory so far, in KiB; then any words the host adds.
class FrameLog {
public:
    /// An empty path leaves the log off.
    explicit FrameLog(const std::filesystem::path& path = {});

    explicit operator bool() const { return file != nullptr; }
    void beginFrame();
    /// Everything but showing the frame is done.
    void endWork();
    void presented(std::string_view notes = {});

private:
    using Clock = std::chrono::steady_clock;
    struct Closer {
        void operator()(std::FILE* file) const;
    };

    std::unique_ptr<std::FILE, Closer> file;
    Clock::time_point begun;
    Clock::time_point worked;
    std::chrono::nanoseconds processorBegun{};
    std::chrono::nanoseconds processorWorked{};
};

}  // namespace engine
