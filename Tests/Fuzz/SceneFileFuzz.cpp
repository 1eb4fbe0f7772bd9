// Feeds the scene-file reader a file, shows what it builds on the title screen for a few frames, and draws it.

#include "Classes/Manager/SceneManager.h"
#include "Engine/Scene/SceneFile.h"
#include "Tests/Fuzz/FuzzedGame.h"

namespace {

using fuzzing::require;

constexpr char NAME[] = "Fuzz.csb";
constexpr int FRAMES = 3;

void visit(const Node& node) {
    require(!SceneFile::pathOf(node).empty(), "every node can be named");
    for (const auto& child : node.getChildren()) visit(*child);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::FuzzedGame::player();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Player& game = fuzzing::FuzzedGame::player();
    {
        const RefPtr<SceneFile> scene = SceneFile::parse(NAME, fuzzing::bytesOf(data, size));
        require(scene != nullptr && scene->getFileName() == NAME, "a scene is had for any bytes at all");
        visit(*scene);
        currentLayer()->addChild(scene);
        for (int frame = 0; frame < FRAMES; ++frame) game.step();
        if (!scene->getChildren().empty()) game.screenshot();
        scene->removeFromParent();
    }
    game.step();
    return 0;
}
