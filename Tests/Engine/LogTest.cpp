/*
 * Checks, through the captured errors, how log lines are formatted and how exitCodeOf turns a
 * program's result, or an exception that leaves it, into an exit code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Tests/Support/LogCapture.h"

namespace {

using engine::exitCodeOf;
using engine::logError;

TEST(Log, FormatsLinesOfAnyLength) {
    LogCapture log;
    // The bar printed after these 5000 letters shows that the end of a long line isn't cut off.
    const std::string longText(5000, 'x');
    logError("%s.%s has %d", "Drawer", "top", 3);
    logError("%s|", longText.c_str());
    EXPECT_EQ(log.takeErrors(), (std::vector<std::string>{"Drawer.top has 3", longText + "|"}));
}

TEST(Log, ProgramsExitWithTheirAnswerOrLogWhatEscapedThem) {
    LogCapture log;
    EXPECT_EQ(exitCodeOf([] { return 3; }), 3);
    EXPECT_TRUE(log.takeErrors().empty());

    EXPECT_EQ(exitCodeOf([]() -> int { throw std::runtime_error("disk full"); }), EXIT_FAILURE);
    EXPECT_EQ(log.takeErrors(), std::vector<std::string>{"disk full"});
}

}  // namespace
