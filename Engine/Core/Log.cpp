/*
 * Formats printf-style messages and hands each one as a finished string to a replaceable sink. The
 * public functions only gather their arguments; write does the formatting. One mutex guards the
 * sink, both while it is replaced and while it runs, so lines from several threads reach it one at
 * a time.
 */
#include "Engine/Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink = terminalLog(false);

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
    // The measuring pass uses up its argument list, so it gets a copy and the real pass keeps the
    // original.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) return;
    std::string line(static_cast<std::size_t>(length), '\0');
    // The extra byte is the terminating null, for which the string has room after its last
    // character.
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    // The lock is held while the sink runs and is not recursive, so a sink must neither log nor
    // call setLogSink.
    const std::lock_guard lock(logMutex);
    logSink(level, line);
}

}  // namespace

LogSink terminalLog(bool verbose) {
    return [verbose](LogLevel level, const std::string& line) {
        if (level == LogLevel::ERROR) {
            std::fprintf(stderr, "error: %s\n", line.c_str());
        } else if (verbose) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    };
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::DEBUG, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::ERROR, format, arguments);
    va_end(arguments);
}

void reportAssertion(const std::string& message, const SourcePlace& place) {
    logError("%s\n%s function:%s line:%d", message.c_str(), place.file, place.function, place.line);
}

int exitCodeOf(const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // Passed as an argument, so percent signs in the error's text are not read as a format.
        logError("%s", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
