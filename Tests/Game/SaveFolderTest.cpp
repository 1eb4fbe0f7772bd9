/*
 * Plays the game against a save folder that refuses to be written, or that another running copy
 * takes first, and checks what the player is told and what stays on disk. The fixture gives the
 * platform a disk on which a test can make an operation fail with a chosen errno; the refusal
 * outlasts a restart and is lifted with mend(). The window test uses a recording disk instead,
 * where a rival takes the folder at the first operation noted there.
 */
#include <cerrno>
#include <cstring>

#include "Classes/App/Launch.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/FrameLayer.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/SaveFolderLock.h"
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
    // The disk has to be in the platform before restart(), so that the restarted game does its
    // saving through it.
    SaveFolder() {
        platform.files = disk;
        restart();
    }

    // Looks at direct children of the current layer only; the cast gives null for other kinds of
    // node, which adds 0.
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
        // Each also holds for an empty list, so this rules out other errors but does not require
        // one; the single frame shows that the failure was noticed.
        EXPECT_THAT(log.takeErrors(), Each(HasSubstr("could not save")));
        EXPECT_EQ(framesOnScreen(), 1);
        play("expect text FrameLayer/frame/Yes OK; tap FrameLayer/frame/Yes; settle");
        play("tap ItemViewLayer/itemViewLayer/close; settle; expect held 1014");

        // More saves fail as the player goes on, and nothing more is said.
        play("tap GameScene/footer/back; tap GameScene/footer/back; settle; select 1014");
        play("background; foreground; wait 1");
        // Errors must have been logged again here, otherwise the count of zero frames could simply
        // mean that nothing was saved after the notice was closed.
        EXPECT_THAT(log.takeErrors(), Not(IsEmpty()));
        EXPECT_EQ(framesOnScreen(), 0);
        EXPECT_EQ(readSaved(ITEMS), items);
        EXPECT_EQ(readSaved(engine::KeyValueStore::FILE_NAME), settings);
        // In the full case creating still works and only writing is refused, so a begun
        // Item.csv.new could be left behind; it has to be gone.
        EXPECT_FALSE(std::filesystem::exists(saves.path() / (std::string(ITEMS) + ".new")));

        disk->mend();
        // After the restart the game knows only what is on disk: item 1014, held a moment ago, is
        // lost, while the use recorded before the refusal is still there.
        restart();
        play("open GameScene; settle; expect not got 1014");
        EXPECT_TRUE(isUsed(ItemType::KEY));
    }
}

TEST_F(SaveFolder, FolderThatNothingCanBeSavedInFromTheFirstStartIsToldOfOnEveryScreenUntilAnswered) {
    for (const int error : {EROFS, ENOTDIR, ENOSPC}) {
        SCOPED_TRACE(std::strerror(error));
        std::filesystem::remove_all(saves.path());
        // A full disk fails at writing, the other two errors already at creating. The refusal is
        // set before the restart so that even the first save of a first start meets it.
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
        // Refused only once the room is entered, so starting up and entering run on a working disk
        // and the notice comes from the trip to the background.
        disk->refuse("create", EROFS);
        play("background; foreground; wait 0.1");
        EXPECT_EQ(textOf(requireNode("FrameLayer/frame/text")), text);
        play("tap FrameLayer/frame/Yes; settle");
        disk->mend();
        restart();
        log.takeErrors();
    }
}

/// Notes what is done to a save folder and the files in it and, at the first thing done there, has another copy of the
/// game take the folder, as one that starts at that moment would.
class OvertakenDisk : public FileSystem {
public:
    explicit OvertakenDisk(Path folder) : folder(std::move(folder)) {}

    bool exists(const Path& path) override {
        note("exists", path);
        return FileSystem::exists(path);
    }
    std::optional<std::string> read(const Path& path) override {
        note("read", path);
        return FileSystem::read(path);
    }
    std::optional<Facts> inspect(const Path& path) override {
        // Whether the folder is there, which is no look inside it.
        if (path != folder) note("inspect", path);
        return FileSystem::inspect(path);
    }
    std::optional<Facts> inspectEntry(const Path& path) override {
        note("inspectEntry", path);
        return FileSystem::inspectEntry(path);
    }
    int openForReading(const Path& path) override {
        note("openForReading", path);
        return FileSystem::openForReading(path);
    }
    bool makeDirectories(const Path& path) override {
        note("makeDirectories", path);
        return FileSystem::makeDirectories(path);
    }
    int create(const Path& path) override {
        note("create", path);
        return FileSystem::create(path);
    }
    bool rename(const Path& from, const Path& to) override {
        note("rename", from);
        return FileSystem::rename(from, to);
    }
    bool remove(const Path& path) override {
        note("remove", path);
        return FileSystem::remove(path);
    }
    int openToLock(const Path& path, bool mayMake) override {
        note("openToLock", path);
        return FileSystem::openToLock(path, mayMake);
    }
    int openFolder(const Path& path) override {
        note("openFolder", path);
        return FileSystem::openFolder(path);
    }

    std::vector<std::string> done;
    std::shared_ptr<engine::SaveFolderLock> otherCopy;

private:
    // The overrides call this before the real operation, so the rival holds the folder before the
    // game's first step there takes effect. Only the folder itself and its direct children count:
    // with home/saves, home/saves/a.csv is noted and home is not.
    void note(const char* operation, const Path& path) {
        if (path != folder && path.parent_path() != folder) return;
        // In the first round the folder does not exist yet, and the take has to succeed even so;
        // the test stops if otherCopy stays null.
        if (!otherCopy) otherCopy = engine::SaveFolderLock::take(folder);
        done.push_back(std::string(operation) + ' ' + path.filename().string());
    }

    Path folder;
};

TEST(PlayingInAWindow, NothingInTheSaveFolderIsReadBeforeItIsLockedWhetherOrNotItIsThere) {
    LogCapture log;
    // A window of its own, on no display.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied, because the pointer from getenv may not survive the setenv that follows.
    const std::optional<std::string> driverBefore = driver ? std::optional<std::string>(driver) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there ? "a folder that is there" : "a folder still to be made");
        TemporaryDirectory home;
        const std::filesystem::path folder = home.path() / "saves";
        if (there) {
            std::filesystem::create_directories(folder);
            std::ofstream(folder / engine::KeyValueStore::FILE_NAME) << R"({"bgm": 0})";
        }
        const auto disk = std::make_shared<OvertakenDisk>(folder);
        Platform platform = playersPlatform(std::make_shared<StandaloneBridge>());
        platform.writableDirectory = folder;
        platform.files = disk;
        platform.audio = std::make_shared<AudioOutput>();

        EXPECT_FALSE(playInWindow(platform));
        ASSERT_NE(disk->otherCopy, nullptr);
        // ElementsAre demands exactly these two, in this order, so one look at a file inside, even
        // a check that it exists, fails the test.
        EXPECT_THAT(disk->done, testing::ElementsAre("makeDirectories saves", "openFolder saves"));
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre(HasSubstr("is in use by another copy of the game")));
    }
    if (driverBefore) {
        setenv("SDL_VIDEODRIVER", driverBefore->c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
