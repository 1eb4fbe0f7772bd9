/*
 * Turns the command line into a platform and a way of drawing, then plays the script against them
 * line by line. The save folder is settled and locked before the player exists, and the outcome
 * becomes the exit code. A failed line ends the run and is reported with the script's name and
 * line number.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Engine/Storage/SaveFolderLock.h"
#include "Hosts/Desktop/StandaloneBridge.h"
#include "Tools/ScriptPlayer/Player.h"
#include "Tools/ScriptPlayer/Script.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

namespace {

bool play(std::istream& script, const std::string& scriptName, Platform platform, Player::Drawing drawing,
          const std::filesystem::path& frameLog) {
    int lineNumber = 0;
    try {
        Player player(std::move(platform), drawing, frameLog);
        for (std::string line; std::getline(script, line);) {
            ++lineNumber;
            runScriptLine(player, line);
            // Closing the window ends the script early, which isn't a failure.
            if (drawing == Player::Drawing::REAL_TIME && director().hasEnded()) return true;
        }
        // For a script with no command but givens, or none at all; otherwise it does nothing.
        player.launch();
        if (drawing == Player::Drawing::REAL_TIME) player.handOver();
        return true;
    } catch (const Unexpected& failure) {
        std::cerr << scriptName << ':' << lineNumber << ": " << failure.what() << '\n';
        return false;
    }
}

int run(int argc, char** argv) {
    // The seed is fixed unless the option changes it, so that runs repeat.
    Platform platform{.randomSeed = 1, .java = std::make_shared<StandaloneBridge>()};
    std::string scriptName;
    bool draw = false;
    bool window = false;
    std::filesystem::path frameLog;

    CLI::App commandLine("Plays Windmere from a script, on a simulated clock. See docs/scripts.md.");
    const CLI::Option* saveDirectory =
        commandLine
            .add_option("--save-dir", platform.writableDirectory, "Where progress is kept; by default a fresh folder")
            ->type_name("DIR");
    commandLine.add_option("--language", platform.language, "0 English, 8 Korean, 9 Japanese")->type_name("CODE");
    commandLine.add_option("--seed", platform.randomSeed, "For the game's random numbers and the monkey's")
        ->type_name("N");
    commandLine.add_flag("--draw", draw, "Draw every frame, unpaced, in a window");
    commandLine.add_flag("--window", window, "Play in real time in a window, then hand over to the mouse");
    // For Tools/benchmark, with --draw; left out of the help.
    commandLine.add_option("--frame-log", frameLog)->group("");
    commandLine.add_option("SCRIPT", scriptName, "The script, or - for standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file;
    if (scriptName != "-") file.open(scriptName);
    // For "-" the stream is never opened and so still counts as good. Folders are tested for
    // separately, because opening one can succeed.
    if (!file || std::filesystem::is_directory(scriptName)) {
        std::cerr << scriptName << ": can't be read\n";
        return EXIT_FAILURE;
    }

    // Declared out here so that the folder lasts until play is over.
    std::optional<TemporaryDirectory> freshSaves;
    if (saveDirectory->count() == 0) platform.writableDirectory = freshSaves.emplace().path();
    // Taken before anything is played; without the lock the run ends here.
    platform.saveFolderLock = SaveFolderLock::take(platform.writableDirectory, platform.files);
    if (!platform.saveFolderLock) return EXIT_FAILURE;
    if (window) platform.audio = std::make_shared<SpeakerOutput>();
    using enum Player::Drawing;
    // `--window` wins if both flags are given.
    const auto drawing = window ? REAL_TIME : draw ? EVERY_FRAME : ON_REQUEST;
    const bool played = play(file.is_open() ? file : std::cin, scriptName, std::move(platform), drawing, frameLog);
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    return exitCodeOf([&] { return run(argc, argv); });
}
