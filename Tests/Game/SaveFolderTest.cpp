#include <cerrno>
#include <cstring>

#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/FrameLayer.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/GameTest.h"

namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char ITEMS[] = "Item.csv";
constexpr char PICK_UP_THE_SMALL_SPANNER[] =
    "tap HomeLayer/front/center; tap Airplane/front/open; tap Toolbox/front/item; settle";

class SaveFolder : public GameTest {
protected:
    SaveFolder() {
        platform.files = disk;
        restart();
    }

    int framesOnScreen() const {
        int frames = 0;
        for (const Node* child : currentLayer()->getChildren())
            frames += dynamic_cast<const FrameLayer*>(child) != nullptr;
        return frames;
    }

    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
};

TEST_F(SaveFolder, FullOrReadOnlyFolderIsToldOfOnceWhileTheGameGoesOnAndTheOldSaveStays) {
    struct Folder {
        const char* kind;
        const char* refusedOperation;
        int error;
    };
    for (const auto& [kind, refusedOperation, error] :
         {Folder{"full", "write", ENOSPC}, Folder{"read-only", "create", EROFS}}) {
        SCOPED_TRACE(kind);
        disk->mend();
        std::filesystem::remove_all(saves.path());
        restart();
        play("given used 1005; given done 2001; open GameScene; settle");
        const std::string items = readSaved(ITEMS);
        const std::string settings = readSaved(engine::KeyValueStore::FILE_NAME);
        ASSERT_THAT(items, Not(IsEmpty()));

        disk->refuse(refusedOperation, error);
        play(PICK_UP_THE_SMALL_SPANNER);
        EXPECT_THAT(log.takeErrors(), Each(HasSubstr("could not save")));
        EXPECT_EQ(framesOnScreen(), 1);
        play("expect text FrameLayer/frame/Yes OK; tap FrameLayer/frame/Yes; settle");
        play("tap ItemViewLayer/itemViewLayer/close; settle; expect held 1014");

        // More saves fail as the player goes on, and nothing more is said.
        play("tap GameScene/footer/back; tap GameScene/footer/back; settle; select 1014");
        play("background; foreground; wait 1");
        EXPECT_THAT(log.takeErrors(), Not(IsEmpty()));
        EXPECT_EQ(framesOnScreen(), 0);
        EXPECT_EQ(readSaved(ITEMS), items);
        EXPECT_EQ(readSaved(engine::KeyValueStore::FILE_NAME), settings);
        EXPECT_FALSE(std::filesystem::exists(saves.path() / (std::string(ITEMS) + ".new")));

        disk->mend();
        restart();
        play("open GameScene; settle; expect not got 1014");
        EXPECT_TRUE(isUsed(ItemType::KEY));
    }
}

TEST_F(SaveFolder, FolderThatNothingCanBeSavedInFromTheFirstStartIsToldOfOnEveryScreenUntilAnswered) {
    for (const int error : {EROFS, ENOTDIR, ENOSPC}) {
        SCOPED_TRACE(std::strerror(error));
        std::filesystem::remove_all(saves.path());
        disk->refuse(error == ENOSPC ? "write" : "create", error);
        restart();
        // The first saves fail on the title as it gives way to the game; the notice follows onto the next screen.
        play("expect screen TitleScene; wait 6; tap TitleScene/fade; wait 8; expect screen GameScene");
        EXPECT_EQ(framesOnScreen(), 1);
        play("wait 60; expect visible FrameLayer/frame/Yes");
        EXPECT_EQ(framesOnScreen(), 1) << "it went by itself";

        play("tap FrameLayer/frame/Yes; settle; background; foreground; wait 1");
        EXPECT_THAT(log.takeErrors(), Each(HasSubstr("could not save")));
        EXPECT_EQ(framesOnScreen(), 0) << "told again after it was answered";
        disk->mend();
    }
}

TEST_F(SaveFolder, TheWarningSpeaksTheDevicesLanguage) {
    struct Case {
        Language language;
        const char* text;
    };
    namespace Messages = MessageConstants::FrameLayer;
    for (const auto& [language, text] :
         {Case{Language::ENGLISH, Messages::EN_NOT_SAVED}, Case{Language::KOREAN, Messages::KO_NOT_SAVED},
          Case{Language::JAPANESE, Messages::NOT_SAVED}}) {
        SCOPED_TRACE(text);
        platform.language = language;
        restart();
        enterRoom();
        disk->refuse("create", EROFS);
        play("background; foreground; wait 0.1");
        EXPECT_EQ(textOf(requireNode("FrameLayer/frame/text")), text);
        play("tap FrameLayer/frame/Yes; settle");
        disk->mend();
        restart();
        log.takeErrors();
    }
}

}  // namespace
