#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { DEBUG, ERROR };
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

/// A sink that writes errors to standard error, and debug lines too when `verbose`. The log starts with the quiet one.
LogSink terminalLog(bool verbose);
void setLogSink(LogSink sink);

/// Both may be called from any thread.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

struct SourcePlace {
    const char* file;
    const char* function;
    int line;
};

/// Reports a programming error. Execution goes on.
void reportAssertion(const std::string& message, const SourcePlace& place);

/// What a program's `main` returns for its `work`: the work's own answer, or EXIT_FAILURE once an error that escaped
/// it is logged.
int exitCodeOf(const std::function<int()>& work);

}  // namespace engine
