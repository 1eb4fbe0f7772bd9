#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Java/JavaBridge.h"
#include "Engine/Storage/FileSystem.h"

namespace engine {

/// The device's language code. Any code without a name here is treated as English.
enum class Language { ENGLISH = 0, KOREAN = 8, JAPANESE = 9 };

/// The language that the user's locale asks for.
Language systemLanguage();
/// Seconds since 1970 on the system's clock.
double systemTime();
/// The folder of the library that holds the engine, which is where `res/` is installed.
std::filesystem::path installationDirectory();
/// An application's own folder under the user's XDG data folder; none when neither XDG_DATA_HOME nor HOME is an
/// absolute path.
std::filesystem::path userDataDirectory(const std::string& application);

/// Has memory that the engine frees in large blocks, such as decoded pictures, go back to the system at once.
void returnLargeBlocksToSystem();

class SaveFolderLock;

/// The outside world, as a host chooses it.
struct Platform {
    std::filesystem::path resourceDirectory = installationDirectory();
    std::filesystem::path writableDirectory;
    Language language = Language::ENGLISH;
    std::function<double()> wallClock = systemTime;
    std::uint32_t randomSeed = std::random_device{}();
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
    /// Where a host keeps other copies off the writable directory, the game saves only while the lock holds it.
    std::shared_ptr<SaveFolderLock> saveFolderLock;
    std::shared_ptr<AudioOutput> audio = std::make_shared<AudioOutput>();
    std::shared_ptr<JavaBridge> java = std::make_shared<JavaBridge>();
};

}  // namespace engine
