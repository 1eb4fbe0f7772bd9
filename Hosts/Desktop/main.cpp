/*
 * Starts the desktop game: it builds the player's platform, lets the command line change its save
 * folder and language, and hands it to the window. The exit code tells whether the window reported
 * success.
 */
#include <CLI/CLI.hpp>

#include "Classes/App/Launch.h"
#include "Hosts/Desktop/StandaloneBridge.h"

namespace {

int play(int argc, char** argv) {
    Platform platform = playersPlatform(std::make_shared<StandaloneBridge>());
    bool verbose = false;
    std::filesystem::path frameLog;

    CLI::App commandLine("Windmere: escape from a toymaker's attic.");
    commandLine.set_version_flag("--version", "Windmere " WINDMERE_VERSION);
    const CLI::Option* saveDirectory =
        commandLine.add_option("--save-dir", platform.writableDirectory, "Where progress is kept")
            ->type_name("DIR")
            ->default_str(platform.writableDirectory);
    commandLine.add_option("--language", platform.language, "0 English, 8 Korean, 9 Japanese; by default the locale's")
        ->type_name("CODE");
    commandLine.add_flag("--verbose", verbose, "Show the debug log");
    // For Tools/benchmark; not for players, so it is left out of the help.
    commandLine.add_option("--frame-log", frameLog)->group("");
    // Returns from `play` on `--help`, `--version` or a bad argument, before any window opens.
    CLI11_PARSE(commandLine, argc, argv);

    setLogSink(terminalLog(verbose));
    // An empty name given with `--save-dir` still counts as 1, so it passes here and goes on to
    // `playInWindow`.
    if (platform.writableDirectory.empty() && saveDirectory->count() == 0) {
        reportNoDataFolder("give one with --save-dir DIR");
        return EXIT_FAILURE;
    }
    return playInWindow(std::move(platform), frameLog) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    return exitCodeOf([&] { return play(argc, argv); });
}
