#include <gmock/gmock.h>

#include "Engine/Core/Platform.h"

namespace {

TEST(UserDataDirectory, IsUnderAnAbsoluteDataHomeOrHomeAndNowhereElse) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/player", "/data/windmere"},
        {nullptr, "/home/player", "/home/player/.local/share/windmere"},
        {"", "/home/player", "/home/player/.local/share/windmere"},
        {"data", "/home/player", "/home/player/.local/share/windmere"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"data", "player", ""},
    };
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto set = [](const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    const auto dataHome = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");
    for (const auto& [data, player, folder] : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (data ? data : "(unset)") +
                     " HOME=" + (player ? player : "(unset)"));
        set("XDG_DATA_HOME", data);
        set("HOME", player);
        EXPECT_EQ(engine::userDataDirectory("windmere"), folder);
    }
    set("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
