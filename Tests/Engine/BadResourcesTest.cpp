#include "Tests/Support/GameTest.h"

namespace {

using Bytes = std::optional<std::string>;
using Damage = std::function<Bytes(const std::string& original)>;

/// A disk on which one resource is missing, or holds other bytes than it should.
class DamagedResource : public FileSystem {
public:
    DamagedResource(std::string fileName, const Damage& damage) : fileName(std::move(fileName)), damage(damage) {}

    bool exists(const Path& path) override {
        return isDamaged(path) ? read(path).has_value() : FileSystem::exists(path);
    }
    std::optional<std::string> read(const Path& path) override {
        if (!isDamaged(path)) return FileSystem::read(path);
        const auto original = FileSystem::read(path);
        return original ? damage(*original) : std::nullopt;
    }

private:
    bool isDamaged(const Path& path) const { return path.filename() == fileName; }

    std::string fileName;
    Damage damage;
};

Bytes missing(const std::string&) {
    return std::nullopt;
}

Bytes empty(const std::string&) {
    return "";
}

Bytes cutInHalf(const std::string& original) {
    return original.substr(0, original.size() / 2);
}

Bytes noise(const std::string& original) {
    std::string bytes = original;
    std::mt19937 random(7);
    // The start is left alone, so that a reader sees what it expects there and goes further in.
    for (std::size_t i = std::min<std::size_t>(16, bytes.size()); i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random());
    return bytes;
}

/// The first node that a scene file describes in full, its first leaf, loses its position, which every node must have.
Bytes nodeWithoutPosition(const std::string& original) {
    constexpr std::string_view KEY = "position";
    std::string bytes = original;
    if (const std::size_t key = bytes.find(KEY); key != std::string::npos) bytes[key + KEY.size() - 1] = 'm';
    return bytes;
}

struct Case {
    const char* description;
    /// As the scene files and the code name it.
    const char* fileName;
    Damage damage;
    /// What shows the file: it is played, and then drawn.
    const char* script;
    /// What the one error says besides the file's name, such as the node that wanted it.
    const char* alsoNamed = "";
};

constexpr char CREDITS[] = "open CreditScene; wait 1";
constexpr char ROOM[] = "given done 2001; open GameScene; settle";
/// The story's letters are set in the game's own font.
constexpr char STORY[] = "wait 6; tap TitleScene/fade; wait 16";

const Case CASES[] = {
    {"SceneFileMissing", "CreditScene.csb", missing, CREDITS},
    {"SceneFileEmpty", "CreditScene.csb", empty, CREDITS},
    {"SceneFileCut", "CreditScene.csb", cutInHalf, CREDITS},
    {"SceneFileNoise", "CreditScene.csb", noise, CREDITS},
    {"SceneFileNodeWithoutPosition", "CreditScene.csb", nodeWithoutPosition, CREDITS, "CreditScene.csb/sentence"},
    {"PictureMissing", "CreditScene-1.png", missing, CREDITS, "for CreditScene.csb/sentence"},
    {"PictureCut", "CreditScene-1.png", cutInHalf, CREDITS, "for CreditScene.csb/sentence"},
    {"PictureNoise", "CreditScene-1.png", noise, CREDITS, "for CreditScene.csb/sentence"},
    {"BackgroundCut", "CreditScene-0.jpg", cutInHalf, CREDITS, "for CreditScene.csb"},
    {"BackgroundNoise", "CreditScene-0.jpg", noise, CREDITS, "for CreditScene.csb"},
    {"ParticleFileMissing", "indicator.plist", missing, ROOM, "for GameScene.csb/"},
    {"ParticleFileCut", "indicator.plist", cutInHalf, ROOM, "for GameScene.csb/"},
    {"ParticleFileNoise", "indicator.plist", noise, ROOM, "for GameScene.csb/"},
    {"FontMissing", "font_1_kokugl_1.15_rls.ttf", missing, STORY},
    {"FontCut", "font_1_kokugl_1.15_rls.ttf", cutInHalf, STORY},
    {"FontNoise", "font_1_kokugl_1.15_rls.ttf", noise, STORY},
};

class BadResource : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(BadResource, IsReportedOnceByNameAndTheGameGoesOn) {
    const Case& damaged = GetParam();
    platform.files = std::make_shared<DamagedResource>(damaged.fileName, damaged.damage);
    restart();
    play(damaged.script);
    player->screenshot();
    play("wait 1");
    player->screenshot();

    const auto errors = log.takeErrors();
    ASSERT_THAT(errors, testing::SizeIs(1));
    EXPECT_THAT(errors[0], testing::HasSubstr(damaged.fileName));
    EXPECT_THAT(errors[0], testing::HasSubstr(damaged.alsoNamed));
}

INSTANTIATE_TEST_SUITE_P(, BadResource, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.description; });

TEST(NoAudioDevice, GameRunsSilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    {
        LogCapture log;
        TemporaryDirectory saves;
        Player player(Platform{.writableDirectory = saves.path(), .audio = std::make_shared<SpeakerOutput>()});
        runScriptLine(player, "given done 2001");
        runScriptLine(player, "open GameScene");
        runScriptLine(player, "settle");
        runScriptLine(player, "tap GameScene/footer/right");
        runScriptLine(player, "settle");
        runScriptLine(player, "expect visible HomeLayer/right");
        EXPECT_TRUE(director().audio().isMusicPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
