// The desktop program as a player meets it: a real window on a virtual X display, clicked with the mouse.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "Classes/Data/ConditionType.h"
#include "Engine/Storage/SaveFolderLock.h"
#include "Tests/Desktop/BriefClients.h"
#include "Tests/Desktop/WindowManager.h"
#include "Tools/ScriptPlayer/Player.h"
#include "Tools/ScriptPlayer/Screen.h"
#include "Tools/ScriptPlayer/Script.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using Environment = std::map<std::string, std::string>;

constexpr Size SCREEN{640, 1136};
/// Shorter than the game's screen, as many are.
constexpr char DISPLAY_SIZE[] = "1280x800x24";
constexpr int DISPLAY_HEIGHT = 800;
/// Wider than tall, so that the picture has bars at its sides.
constexpr int WIDE_WIDTH = 900;
constexpr int WIDE_HEIGHT = 600;
/// For a build with LeakSanitizer. SDL starts libdbus for the desktop's services, and libdbus keeps buffers that only
/// its own shutdown frees, which SDL leaves to the program. The game's own leaks are still found.
constexpr char LEAK_SUPPRESSIONS[] = "suppressions=" DESKTOP_TESTS_DIR "/libdbus.supp:print_suppressions=0";

bool eventually(const std::function<bool()>& holds, Seconds limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit; !holds();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

/// This process's environment with some variables changed; an empty value removes one.
std::vector<std::string> environmentWith(const Environment& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (!changes.contains(variable.substr(0, variable.find('=')))) result.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) result.push_back(name + '=' + value);
    }
    return result;
}

/// A program started by the test, ended by it if it is still running when this goes.
class Process {
public:
    /// Standard error goes to `errors`, and standard output to `output`. `keepOpen` is a descriptor that the program
    /// inherits.
    Process(const std::vector<std::string>& arguments, const Environment& changes,
            const std::filesystem::path& workingDirectory, const std::filesystem::path& errors,
            const std::filesystem::path& output = "/dev/null", int keepOpen = -1) {
        std::vector<std::string> variables = environmentWith(changes);
        std::vector<char*> argv;
        std::vector<char*> envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        for (std::string& variable : variables) envp.push_back(variable.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const auto openToWrite = [](const std::filesystem::path& path) {
            return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        };
        const int errorFile = openToWrite(errors);
        const int outputFile = openToWrite(output);
        id = fork();
        if (id == 0) {
            if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
            if (chdir(workingDirectory.c_str()) == 0 && dup2(errorFile, STDERR_FILENO) >= 0 &&
                dup2(outputFile, STDOUT_FILENO) >= 0)
                execvpe(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(errorFile);
        close(outputFile);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (isRunning()) kill(id, SIGTERM);
        if (waitForExit(5s) || !isRunning()) return;
        kill(id, SIGKILL);
        waitForExit(5s);
    }

    pid_t getId() const { return id; }
    /// The exit code, or nothing if it has not ended in time or was killed.
    std::optional<int> waitForExit(Seconds limit) {
        eventually([this] { return reap(); }, limit);
        if (!status || !WIFEXITED(*status)) return std::nullopt;
        return WEXITSTATUS(*status);
    }
    bool isRunning() { return !reap(); }

private:
    bool reap() {
        int result = 0;
        if (!status && waitpid(id, &result, WNOHANG) == id) status = result;
        return status.has_value();
    }

    pid_t id = -1;
    std::optional<int> status;
};

/// An X server of its own, which shows nothing.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        // Left to itself, the server starts afresh whenever its last client leaves, and cuts off a client that came in
        // that moment before greeting it: a game starting as the xdotool before it leaves finds no display. A desktop's
        // server never gets there, since its window manager stays connected.
        server = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", DISPLAY_SIZE,
                                     "-nolisten", "tcp", "-noreset"},
            Environment{{"LD_PRELOAD", ""}}, folder.path(), folder.path() / "xvfb.log", "/dev/null", pipe[1]);
        ::close(pipe[1]);
        std::string number;
        for (char digit; read(pipe[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        ::close(pipe[0]);
        if (number.empty()) throw std::runtime_error("Xvfb did not start: " + readFile(folder.path() / "xvfb.log"));
        name = ':' + number;
    }

    const std::string& getName() const { return name; }

    /// What an xdotool command prints.
    std::string xdotool(const std::string& arguments) const {
        const std::string command = "env -u LD_PRELOAD DISPLAY=" + name + " timeout 30 xdotool " + arguments;
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        for (char buffer[256]; pipe && fgets(buffer, sizeof buffer, pipe);) output += buffer;
        if (pipe) pclose(pipe);
        return output;
    }

private:
    TemporaryDirectory folder;
    std::unique_ptr<Process> server;
    std::string name;
};

/// Where a player clicks, in screen points, as the script player finds the nodes in the game's own scene files.
struct Targets {
    Vec2 title;
    Vec2 skipTutorial;
    Vec2 menu;
    Vec2 settings;
    Vec2 music;
};

Targets findTargets() {
    TemporaryDirectory saves;
    Player player(Platform{.writableDirectory = saves.path()});
    const auto pointOf = [](const std::string& path) {
        const auto point = findPointToTap(requireNode(path));
        if (!point) throw std::runtime_error(path + " takes no touch");
        return *point;
    };
    Targets targets;
    runScriptLine(player, "wait 6");
    targets.title = pointOf("TitleScene/fade");
    runScriptLine(player, "open TutorialLayer");
    targets.skipTutorial = pointOf("TutorialLayer/skip");
    runScriptLine(player, "tap TutorialLayer/skip");
    runScriptLine(player, "settle");
    targets.menu = pointOf("ItemListLayer/itemList/menu");
    runScriptLine(player, "tap ItemListLayer/itemList/menu");
    targets.settings = pointOf("MenuLayer/setting");
    runScriptLine(player, "tap MenuLayer/setting");
    targets.music = pointOf("SettingLayer/bgm");
    return targets;
}

struct WindowSize {
    int width;
    int height;
};

/// Where a point of the screen lies in a window that shows the whole screen, as large as fits, in its middle.
std::pair<int, int> inWindow(Vec2 point, WindowSize window) {
    const double scale = std::min(window.width / SCREEN.width, window.height / SCREEN.height);
    const double left = (window.width - SCREEN.width * scale) / 2;
    const double top = (window.height - SCREEN.height * scale) / 2;
    return {static_cast<int>(left + point.x * scale), static_cast<int>(top + (SCREEN.height - point.y) * scale)};
}

/// The game in a window, with its saves and its working directory in a fresh folder.
class DesktopGame : public testing::Test {
protected:
    void start(Environment changes = {}) {
        std::filesystem::create_directories(home.path() / "elsewhere");
        changes.merge(Environment{{"DISPLAY", display.getName()},
                                  {"LSAN_OPTIONS", LEAK_SUPPRESSIONS},
                                  {"WAYLAND_DISPLAY", ""},
                                  {"HOME", home.path()},
                                  {"XDG_DATA_HOME", home.path() / "data"},
                                  {"LANG", "en_GB.UTF-8"},
                                  {"LC_ALL", ""},
                                  {"LC_MESSAGES", ""}});
        game = std::make_unique<Process>(std::vector<std::string>{WINDMERE_PROGRAM}, changes, home.path() / "elsewhere",
                                         errors());
        // A search fails outright when a window that it walks past goes meanwhile, as SDL's short-lived ones do.
        const bool found = eventually(
            [&] {
                window = display.xdotool("search --onlyvisible --name '^Windmere$'");
                window = window.substr(0, window.find('\n'));
                return !window.empty() || !game->isRunning();
            },
            60s);
        ASSERT_TRUE(found && !window.empty()) << readFile(errors());
    }

    WindowSize windowSize() const {
        const std::string geometry = display.xdotool("getwindowgeometry --shell " + window);
        std::smatch match;
        if (!std::regex_search(geometry, match, std::regex("WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"))) return {0, 0};
        return {std::stoi(match[1]), std::stoi(match[2])};
    }

    void click(Vec2 point) const {
        const auto [x, y] = inWindow(point, windowSize());
        display.xdotool("mousemove --window " + window + ' ' + std::to_string(x) + ' ' + std::to_string(y) +
                        " click 1");
    }

    std::filesystem::path saves() const { return home.path() / "data/windmere"; }
    std::filesystem::path errors() const { return home.path() / "errors.txt"; }
    std::string saved(const std::string& name) const { return readFile(saves() / name); }
    bool hasDone(ConditionType condition) const {
        const std::string row = '\n' + std::to_string(static_cast<int>(condition)) + ",1";
        return saved("Condition.csv").find(row) != std::string::npos;
    }
    int savedNumber(const std::string& key) const {
        std::smatch match;
        const std::string settings = saved("settings.json");
        if (!std::regex_search(settings, match, std::regex('"' + key + "\":\\s*(-?\\d+)"))) return -1;
        return std::stoi(match[1]);
    }

    VirtualDisplay display;
    TemporaryDirectory home;
    std::unique_ptr<Process> game;
    std::string window;
};

TEST_F(DesktopGame, NewPlayerClicksIntoTheRoomAndClosingTheWindowKeepsProgress) {
    const Targets targets = findTargets();
    ASSERT_NO_FATAL_FAILURE(start());
    const WindowSize opened = windowSize();
    EXPECT_LE(opened.height, DISPLAY_HEIGHT);
    EXPECT_NEAR(static_cast<double>(opened.width) / opened.height, SCREEN.width / SCREEN.height, 0.01);

    // Through the title and the story, clicking as an impatient player would.
    ASSERT_TRUE(eventually(
        [&] {
            click(targets.title);
            std::this_thread::sleep_for(400ms);
            return hasDone(ConditionType::OPENING_SEEN);
        },
        180s));
    click(targets.skipTutorial);
    // The tutorial fades away and the header comes back; a loaded machine takes longer than the game's clock says.
    std::this_thread::sleep_for(4s);

    display.xdotool("windowsize " + window + ' ' + std::to_string(WIDE_WIDTH) + ' ' + std::to_string(WIDE_HEIGHT));
    ASSERT_TRUE(eventually([&] { return windowSize().width == WIDE_WIDTH; }, 5s));
    std::this_thread::sleep_for(500ms);
    for (const Vec2 target : {targets.menu, targets.settings, targets.music}) {
        click(target);
        std::this_thread::sleep_for(2s);
    }
    EXPECT_TRUE(eventually([&] { return savedNumber("bgm") == 0; }, 5s)) << "the clicks missed the music switch";

    // Minimised, the game saves its play time; restored, the time goes on.
    const int playTime = savedNumber("time");
    std::this_thread::sleep_for(2s);
    display.xdotool("windowunmap " + window);
    EXPECT_TRUE(eventually([&] { return savedNumber("time") > playTime; }, 5s));
    display.xdotool("windowmap " + window);
    const int minimisedTime = savedNumber("time");
    std::this_thread::sleep_for(2s);

    ASSERT_TRUE(askToClose(display.getName(), std::stoul(window)));
    EXPECT_EQ(game->waitForExit(10s), 0);
    EXPECT_GT(savedNumber("time"), minimisedTime);
    EXPECT_TRUE(hasDone(ConditionType::OPENING_SEEN));
    EXPECT_TRUE(std::filesystem::is_empty(home.path() / "elsewhere"));
    EXPECT_EQ(readFile(errors()), "") << "the terminal shows only errors";
}

TEST_F(DesktopGame, InterruptAndTerminateSaveAndEndCleanly) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove_all(saves());
        ASSERT_NO_FATAL_FAILURE(start());
        std::this_thread::sleep_for(1s);
        kill(game->getId(), signal);
        EXPECT_EQ(game->waitForExit(10s), 0);
        EXPECT_TRUE(std::filesystem::exists(saves() / "Condition.csv"));
    }
}

TEST_F(DesktopGame, DeletingTheLockFileOfACopyThatPlaysLetsNoOtherCopyIn) {
    ASSERT_NO_FATAL_FAILURE(start());
    std::this_thread::sleep_for(1s);
    // As somebody does who takes the lock file for one left behind.
    std::filesystem::remove(saves() / engine::SaveFolderLock::FILE_NAME);
    std::ofstream(home.path() / "opening.play") << "given done 2001\nexpect done 2001\n";
    Process next({SCRIPT_PLAYER, "--save-dir", saves(), home.path() / "opening.play"}, {{"DISPLAY", ""}}, home.path(),
                 home.path() / "next-errors.txt");
    EXPECT_EQ(next.waitForExit(30s), 1);
    EXPECT_THAT(readFile(home.path() / "next-errors.txt"), testing::HasSubstr("is in use by another copy"));
    EXPECT_FALSE(hasDone(ConditionType::OPENING_SEEN)) << "the second copy saved";

    kill(game->getId(), SIGTERM);
    EXPECT_EQ(game->waitForExit(10s), 0);
    EXPECT_TRUE(std::filesystem::exists(saves() / "Condition.csv")) << "the first copy stopped saving";
    EXPECT_TRUE(std::filesystem::is_regular_file(saves() / engine::SaveFolderLock::FILE_NAME));
    EXPECT_EQ(readFile(errors()), "");
}

struct Invocation {
    std::vector<std::string> options;
    /// A display that no server answers at, or none.
    std::string display;
    bool succeeds;
    /// What standard output contains.
    std::string output;
    /// Lines of standard error, each of which it must contain.
    std::vector<std::string> errors;
};

TEST(DesktopProgram, AnswersOnTheTerminalWithoutADisplay) {
    constexpr char NO_DISPLAY[] =
        "error: can't open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
    const Invocation runs[] = {
        {{}, "", false, "", {NO_DISPLAY}},
        {{}, ":4321", false, "", {"error: can't open a window: no X server answers at DISPLAY=:4321"}},
        {{"--verbose"}, "", false, "", {"Windmere is starting", NO_DISPLAY}},
        {{"--save-dir", "saves", "--language", "9"}, "", false, "", {NO_DISPLAY}},
        {{"--version"}, "", true, "Windmere 1.0.0", {}},
        {{"--help"}, "", true, "--save-dir DIR", {}},
        {{"--language", "nine"}, "", false, "", {"--language = nine", "--help"}},
    };
    for (const Invocation& run : runs) {
        SCOPED_TRACE(testing::PrintToString(run.options) + " at DISPLAY=" + run.display);
        TemporaryDirectory home;
        std::vector<std::string> arguments{WINDMERE_PROGRAM};
        arguments.insert(arguments.end(), run.options.begin(), run.options.end());
        Process game(arguments,
                     {{"DISPLAY", run.display},
                      {"WAYLAND_DISPLAY", ""},
                      {"XDG_RUNTIME_DIR", ""},
                      {"HOME", home.path()},
                      {"LSAN_OPTIONS", LEAK_SUPPRESSIONS}},
                     home.path(), home.path() / "errors.txt", home.path() / "output.txt");
        const auto exitCode = game.waitForExit(10s);
        const std::string errors = readFile(home.path() / "errors.txt");
        ASSERT_TRUE(exitCode.has_value()) << errors;
        EXPECT_EQ(*exitCode == 0, run.succeeds) << *exitCode;
        EXPECT_THAT(readFile(home.path() / "output.txt"), testing::HasSubstr(run.output));
        EXPECT_EQ(std::ranges::count(errors, '\n'), std::ssize(run.errors)) << errors;
        for (const std::string& line : run.errors) EXPECT_THAT(errors, testing::HasSubstr(line));
        EXPECT_FALSE(std::filesystem::exists(home.path() / ".local")) << "it saved without playing";
        EXPECT_FALSE(std::filesystem::exists(home.path() / "saves")) << "it saved without playing";
    }
}

TEST(DesktopProgram, EveryProgramRefusesAnEmptySaveFolderOrAHomeThatIsNoFolderAndTouchesNothing) {
    struct Run {
        std::vector<std::string> command;
        Environment environment;
        const char* error;
    };
    TemporaryDirectory home;
    std::ofstream(home.path() / "title.play") << "expect screen TitleScene\n";
    const char* EMPTY_NAME = "the save folder's name is empty";
    const char* NO_HOME = "there is no folder to keep progress in";
    std::vector<Run> runs = {
        {{WINDMERE_PROGRAM, "--save-dir", ""}, {}, EMPTY_NAME},
        {{SCRIPT_PLAYER, "--save-dir", "", home.path() / "title.play"}, {}, EMPTY_NAME},
        {{WINDMERE_PROGRAM}, {{"HOME", ""}}, NO_HOME},
        {{WINDMERE_PROGRAM}, {{"HOME", "someone"}}, NO_HOME},
        {{WINDMERE_PROGRAM}, {{"HOME", "someone"}, {"XDG_DATA_HOME", "data"}}, NO_HOME},
    };
#ifdef JAVA_HOST
    runs.push_back({{JAVA_PROGRAM, "-jar", JAVA_HOST, ""}, {}, EMPTY_NAME});
    runs.push_back({{JAVA_PROGRAM, "-jar", JAVA_HOST}, {{"HOME", "someone"}}, NO_HOME});
#endif
    // Somebody else's files, where a game that took an empty name for the current folder would play.
    const std::filesystem::path here = home.path() / "here";
    std::filesystem::create_directories(here);
    std::ofstream(here / "Item.csv") << "not the game's";
    std::ofstream(here / "settings.json") << "[]";
    const VirtualDisplay display;
    for (const auto& [command, changes, error] : runs) {
        SCOPED_TRACE(testing::PrintToString(command) + " with " + testing::PrintToString(changes));
        Environment environment{{"DISPLAY", display.getName()},
                                {"WAYLAND_DISPLAY", ""},
                                {"HOME", home.path()},
                                {"XDG_DATA_HOME", ""},
                                {"LSAN_OPTIONS", LEAK_SUPPRESSIONS}};
        for (const auto& [name, value] : changes) environment[name] = value;
        Process game(command, environment, here, home.path() / "errors.txt");
        const auto exitCode = game.waitForExit(20s);
        EXPECT_THAT(exitCode, testing::Optional(testing::Ne(0)));
        EXPECT_THAT(readFile(home.path() / "errors.txt"), testing::HasSubstr(error));
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(here)) names.insert(entry.path().filename());
        EXPECT_THAT(names, testing::ElementsAre("Item.csv", "settings.json"));
        EXPECT_EQ(readFile(here / "Item.csv"), "not the game's");
        EXPECT_FALSE(std::filesystem::exists(home.path() / ".local"));
    }
}

TEST(DesktopProgram, SecondCopyOnASaveFolderEndsHavingWrittenNothingUntilTheFirstHasGoneHoweverItEnded) {
    TemporaryDirectory home;
    const std::filesystem::path saves = home.path() / "saves";
    std::filesystem::create_directories(saves);
    // A replacement that the last run left half done, which any start of the game finishes.
    std::ofstream(saves / "Item.csv") << "old";
    std::ofstream(saves / "Item.csv.new") << "new";
    std::ofstream(saves / "replacing.list") << "Item.csv\n";
    const auto folderNow = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(saves))
            files[entry.path().filename()] = readFile(entry.path());
        return files;
    };
    std::ofstream(home.path() / "title.play") << "expect screen TitleScene\n";
    const auto runCopy = [&](const std::string& program, const std::vector<std::string>& script) {
        std::vector<std::string> command{program, "--save-dir", saves};
        command.insert(command.end(), script.begin(), script.end());
        Process game(command, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, home.path(), home.path() / "errors.txt");
        EXPECT_NE(game.waitForExit(10s), 0) << program;
        return readFile(home.path() / "errors.txt");
    };
    const auto runGame = [&] { return runCopy(WINDMERE_PROGRAM, {}); };

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const auto lock = engine::SaveFolderLock::take(saves);
        const char held = lock ? 1 : 0;
        if (write(ready[1], &held, 1) == 1) pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 1);
    const auto before = folderNow();
    const std::string inUse = "the save folder " + saves.string() + " is in use by another copy";
    EXPECT_THAT(runGame(), testing::HasSubstr(inUse));
    EXPECT_THAT(runCopy(SCRIPT_PLAYER, {(home.path() / "title.play").string()}), testing::HasSubstr(inUse));
    EXPECT_EQ(folderNow(), before);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const std::string errors = runGame();
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("in use")));
    EXPECT_THAT(errors, testing::HasSubstr("there is no display"));
    EXPECT_EQ(readFile(saves / "Item.csv"), "new");
    close(ready[0]);
    close(ready[1]);
}

TEST(DesktopVirtualDisplay, LetsInAClientThatComesTheMomentTheLastOneHasGone) {
    // As when a game starts just as the xdotool that looked for the window before it leaves, many times over: on a
    // server that nobody else stays connected to, each one that leaves is the last.
    const VirtualDisplay display;
    EXPECT_EQ(briefClientsTurnedAway(display.getName(), 500), 0);
}

}  // namespace
