/*
 * Counts which files a scene's loading takes from the disk, and which reads wait until a texture
 * is first used. The fixture hands the engine a disk that notes its reads, and that has to happen
 * before start(). The test then loads the scene, asks the texture cache for its pictures and
 * compares the notes and the logged errors after each stage.
 */
#include <nlohmann/json.hpp>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ReadNotingDisk.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A scene whose root holds one picture node for each name.
std::string sceneShowing(const std::vector<std::string>& pictures) {
    nlohmann::json children = nlohmann::json::array();
    for (const std::string& picture : pictures) {
        children.push_back({{"kind", "image"},
                            {"position", {0, 0}},
                            {"size", {4, 2}},
                            {"anchor", {0, 0}},
                            {"picture", {{"file", picture}, {"rect", {0, 0, 4, 2}}}}});
    }
    const nlohmann::json root{{"position", {0, 0}}, {"size", {4, 2}}, {"anchor", {0, 0}}, {"children", children}};
    const auto bytes = nlohmann::json::to_cbor({{"format", 1}, {"root", root}});
    return {bytes.begin(), bytes.end()};
}

class ScenePictures : public EngineTest {
protected:
    // `reads` has a default initializer, which runs before this body, so the pointer is already
    // set here.
    ScenePictures() { platform.files = reads; }

    std::shared_ptr<ReadNotingDisk> reads = std::make_shared<ReadNotingDisk>();
};

TEST_F(ScenePictures, AreDecodedOnceAsTheSceneLoadsAndADamagedOneIsReportedOnceWhenFirstUsed) {
    for (const char* name : {"a.png", "b.png"}) ASSERT_TRUE(Image::blank(4, 2).savePng(resources.path() / name));
    writeResource("broken.png", "no picture");
    // "a.png" stands here twice, so a second decoding would show up as a fifth read.
    writeResource("Scene.csb", sceneShowing({"a.png", "b.png", "broken.png", "a.png"}));
    start();

    SceneFile::load("Scene.csb");
    EXPECT_THAT(reads->getReads(), UnorderedElementsAre("Scene.csb", "a.png", "b.png", "broken.png"));
    EXPECT_THAT(log.takeErrors(), IsEmpty());

    TextureCache& textures = engine->textures();
    EXPECT_EQ(textures.get("a.png")->getSize(), Size(4, 2));
    EXPECT_EQ(textures.get("b.png")->getSize(), Size(4, 2));
    EXPECT_EQ(textures.get("broken.png")->getSize(), Size());
    // Read once with the scene and once more at first use, which brings the four reads to five.
    EXPECT_EQ(std::ranges::count(reads->getReads(), "broken.png"), 2);
    EXPECT_EQ(reads->getReads().size(), 5u);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("broken.png")));
}

}  // namespace
