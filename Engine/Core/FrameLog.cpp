/*
 * Times each frame in two parts, making it and showing it, on a steady clock and, for the making,
 * on the thread's processor clock too. The calls go beginFrame, endWork, presented, all on one
 * thread, because the processor clock counts only the calling thread. The first two store moments
 * and the last one turns them into a line of text. Without an open file all three return at once.
 */
#include "Engine/Core/FrameLog.h"

#include <sys/resource.h>

#include <cinttypes>
#include <ctime>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

template <typename Duration>
long long microseconds(Duration duration) {
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

/// The time that the calling thread has had a processor, which a busy machine does not inflate.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

long peakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // NOLINT(cppcoreguidelines-pro-type-union-access): glibc declares it in a union
}

}  // namespace

FrameLog::FrameLog(const std::filesystem::path& path) {
    if (path.empty()) return;
    file.reset(std::fopen(path.c_str(), "w"));
    if (!file) logError("can't write the frame log %s", path.c_str());
}

void FrameLog::Closer::operator()(std::FILE* file) const {
    // unique_ptr runs its deleter only when it holds a file, so a log that is off gets no peak
    // line.
    std::fprintf(file, "peak %ld\n", peakKibibytes());
    std::fclose(file);
}

void FrameLog::beginFrame() {
    if (!file) return;
    // Both marks start equal, so without endWork a frame shows 0 for work and counts all its time
    // as presenting.
    begun = worked = Clock::now();
    processorBegun = processorWorked = threadTime();
}

void FrameLog::endWork() {
    if (!file) return;
    worked = Clock::now();
    processorWorked = threadTime();
}

void FrameLog::presented(std::string_view notes) {
    if (!file) return;
    const auto now = Clock::now();
    const auto at =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(file.get(), "frame %" PRId64 " %lld %lld %lld %ld %.*s\n", static_cast<std::int64_t>(at.count()),
                 microseconds(worked - begun), microseconds(processorWorked - processorBegun),
                 microseconds(now - worked), peakKibibytes(), static_cast<int>(notes.size()), notes.data());
}

}  // namespace engine
