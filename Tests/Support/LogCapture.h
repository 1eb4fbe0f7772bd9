#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <utility>

#include "Engine/Core/Log.h"

/// Collects the errors that are logged while it lives. Any that the test has not taken fail it.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            const std::lock_guard lock(mutex);
            if (level == engine::LogLevel::ERROR) errors.push_back(line);
        });
    }
    ~LogCapture() {
        engine::setLogSink(engine::terminalLog(false));
        for (const std::string& error : errors) ADD_FAILURE() << "logged: " << error;
    }

    std::vector<std::string> takeErrors() {
        const std::lock_guard lock(mutex);
        return std::exchange(errors, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> errors;
};
