#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "Classes/Common/Prelude.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

/// The engine without the game or a screen, on resources and saves that the test lays out, so that the services
/// beneath the game can be tried on small tables of their own. A logged error fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    /// Starts a run, after ending the one before; what it saved stays.
    void start() {
        engine.reset();
        engine.emplace(platform);
    }

    void writeResource(const std::string& name, const std::string& bytes) const {
        write(resources.path() / name, bytes);
    }
    void writeSaved(const std::string& name, const std::string& bytes) const { write(saves.path() / name, bytes); }
    std::string readSaved(const std::string& name) const {
        return FileSystem().read(saves.path() / name).value_or("<none>");
    }
    bool isSaved(const std::string& name) const { return std::filesystem::exists(saves.path() / name); }

    LogCapture log;
    TemporaryDirectory resources;
    TemporaryDirectory saves;
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    Platform platform{
        .resourceDirectory = resources.path(), .writableDirectory = saves.path(), .randomSeed = 1, .files = disk};
    std::optional<Director> engine;

private:
    static void write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};
