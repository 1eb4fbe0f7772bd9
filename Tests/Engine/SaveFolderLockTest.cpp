#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>

#include "Engine/Core/Platform.h"
#include "Engine/Storage/FileUtils.h"
#include "Engine/Storage/SaveFolderLock.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

namespace {

using engine::FileSystem;
using engine::FileUtils;
using engine::SaveFolderLock;
using testing::ElementsAre;
using testing::HasSubstr;
using Path = std::filesystem::path;

constexpr char TABLE[] = "Item.csv";

/// The disk as a player who is not root finds it, where the tests run as root: a file that grants nobody anything
/// can't be opened, and in a read-only folder nothing can be made or moved. It may be one that can't lock folders.
class PlayersDisk : public FileSystem {
public:
    // Asks the descriptor itself what it is, so just folders are refused, with ENOLCK, and the
    // lock file can still be locked. The comma sets errno first and then returns false.
    bool lock(int descriptor) override {
        struct stat status {};
        if (!foldersLock && ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) return errno = ENOLCK, false;
        return FileSystem::lock(descriptor);
    }
    // Uses lstat so that a link is judged as a link and goes on to the real disk, whatever its
    // target allows. On a read-only disk a call that may make the file fails even if the file is
    // there; one that may not make it still opens an existing file, which is how a read-only
    // folder can be locked.
    int openToLock(const Path& path, bool mayMake) override {
        struct stat status {};
        const bool there = ::lstat(path.c_str(), &status) == 0;
        if (there && !S_ISLNK(status.st_mode) && (status.st_mode & 0777) == 0) return errno = EACCES, -1;
        if (readOnly && mayMake) return errno = EROFS, -1;
        return FileSystem::openToLock(path, mayMake);
    }
    int create(const Path& path) override { return readOnly ? (errno = EROFS, -1) : FileSystem::create(path); }
    bool moveAside(const Path& from, const Path& to) override {
        // Looks at the entry without following it, so a dangling link counts as there and can't be
        // moved. If nothing is there, the real disk gives its own answer instead of EROFS.
        if (readOnly && std::filesystem::exists(std::filesystem::symlink_status(from))) return errno = EROFS, false;
        return FileSystem::moveAside(from, to);
    }

    // Tests flip these while copies are running; as they stand here, the disk is writable and its
    // folders can be locked.
    bool readOnly = false;
    bool foldersLock = true;
};

/// Two copies of the game, each with its own files and, if it got one, its lock, on the same folder.
class SaveFolderGuard : public testing::Test {
protected:
    struct Copy {
        std::shared_ptr<SaveFolderLock> lock;
        std::unique_ptr<FileUtils> files;
        int failures = 0;
    };

    // The lock is taken before the files are made, since they are given it. The handler keeps a
    // plain pointer to the copy, which stays valid because the copy lives on the heap and doesn't
    // move when its owner is returned.
    std::unique_ptr<Copy> start() {
        auto copy = std::make_unique<Copy>();
        copy->lock = SaveFolderLock::take(folder, disk);
        copy->files = std::make_unique<FileUtils>(*disk, resources.path(), folder, copy->lock);
        copy->files->setSaveFailureHandler([raw = copy.get()] { ++raw->failures; });
        return copy;
    }
    std::string readSaved(const std::string& name) const { return FileSystem().read(folder / name).value_or("<none>"); }
    Path lockFile() const { return folder / SaveFolderLock::FILE_NAME; }

    LogCapture log;
    TemporaryDirectory home;
    TemporaryDirectory resources;
    // One level below the temporary directory, so that a test can rename the folder to a sibling
    // and still have it cleaned up. It is built from home and so must be declared after it.
    Path folder = home.path() / "saves";
    std::shared_ptr<PlayersDisk> disk = std::make_shared<PlayersDisk>();
};

TEST_F(SaveFolderGuard, WhateverIsDoneToTheFolderTheCopyThatLostItSavesNothingOverTheNextOne) {
    struct Change {
        const char* what;
        std::function<void(const Path& folder)> make;
        /// Where folders can be locked, nothing done to the lock file lets the next copy in.
        bool foldersLock;
    };
    const Change changes[] = {
        {"lock file deleted", [](const Path& folder) { std::filesystem::remove(folder / "playing.lock"); }, false},
        {"lock file replaced",
         [](const Path& folder) {
             // The rename puts a different file under the same name, while the first copy's lock
             // stays on the old file, which has no name any more.
             std::ofstream(folder / "other") << "";
             std::filesystem::rename(folder / "other", folder / "playing.lock");
         },
         false},
        {"folder moved and made again",
         [](const Path& folder) {
             // The first copy's locks go along with the moved folder; the new one at the old path
             // is locked by nobody.
             std::filesystem::rename(folder, folder.string() + ".moved");
             std::filesystem::create_directory(folder);
         },
         true},
        {"folder moved, and the next copy makes it",
         [](const Path& folder) { std::filesystem::rename(folder, folder.string() + ".moved"); }, true},
        {"folder moved, where folders can't be locked",
         [](const Path& folder) { std::filesystem::rename(folder, folder.string() + ".moved"); }, false},
    };
    for (const auto& [what, make, foldersLock] : changes) {
        SCOPED_TRACE(what);
        // Clears the whole parent and not just the folder, because some rows leave a "saves.moved"
        // beside it, onto which the next rename would fail.
        std::filesystem::remove_all(home.path());
        std::filesystem::create_directories(home.path());
        disk->foldersLock = foldersLock;
        const auto first = start();
        ASSERT_TRUE(first->files->save(TABLE, "first"));

        make(folder);
        const auto next = start();
        ASSERT_TRUE(next->lock->isHeld());
        EXPECT_TRUE(next->files->save(TABLE, "next"));
        // Each refused call reports one failure, and a batch counts once however many tables it
        // holds, so two calls make 2. The log has one line more: the loss of the folder is told
        // once, before the first refusal.
        EXPECT_FALSE(first->files->save(TABLE, "first, later"));
        EXPECT_FALSE(first->files->saveTogether({{TABLE, "first, later"}, {"Condition.csv", "first"}}));
        EXPECT_EQ(first->failures, 2);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("is no longer this copy's to save in"),
                                                  HasSubstr("could not save Item.csv in"),
                                                  HasSubstr("could not save Item.csv, Condition.csv in")));
        EXPECT_EQ(readSaved(TABLE), "next");
        // A refused batch leaves none of its files behind, not even one that nobody else had
        // written.
        EXPECT_EQ(readSaved("Condition.csv"), "<none>");
        // The attempts of the first copy must not have cost the next one its hold on the folder.
        EXPECT_TRUE(next->files->save(TABLE, "next, later"));
        EXPECT_EQ(next->failures, 0);
    }
}

TEST_F(SaveFolderGuard, WhileTheFolderIsLockedNothingDoneToTheLockFileLetsTheNextCopyIn) {
    const Path lock = lockFile();
    // Lies inside the save folder, so clearing that folder between rows removes it too.
    const Path kept = folder / "kept.lock";
    struct Change {
        const char* what;
        /// Before the next copy starts, and after it is refused.
        std::function<void()> before;
        // Runs after the refusal, so that the first copy's next saves and a second attempt to take
        // the folder meet the changed state.
        std::function<void()> after;
    };
    const Change changes[] = {
        {"deleted", [&] { std::filesystem::remove(lock); }, [] {}},
        {"deleted, and deleted again after the next copy", [&] { std::filesystem::remove(lock); },
         [&] { std::filesystem::remove(lock); }},
        {"replaced",
         [&] {
             std::ofstream(kept) << "";
             std::filesystem::rename(kept, lock);
         },
         [] {}},
        {"moved away and back", [&] { std::filesystem::rename(lock, kept); },
         [&] { std::filesystem::rename(kept, lock); }},
        {"kept as a hard link and put back",
         [&] {
             // The second name keeps the very file that the first copy locked, so the file put
             // back later is the old one and not a look-alike.
             std::filesystem::create_hard_link(lock, kept);
             std::filesystem::remove(lock);
         },
         [&] {
             std::filesystem::remove(lock);
             std::filesystem::rename(kept, lock);
         }},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(lock);
             std::filesystem::create_directory(lock);
         },
         [] {}},
    };
    for (const auto& [what, before, after] : changes) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder);
        const auto first = start();
        ASSERT_TRUE(first->files->save(TABLE, "first"));

        before();
        EXPECT_EQ(SaveFolderLock::take(folder, disk), nullptr);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("is in use by another copy of the game")));
        after();
        EXPECT_TRUE(first->files->save(TABLE, "first, later"));
        EXPECT_TRUE(first->files->saveTogether({{TABLE, "first, last"}, {"Condition.csv", "first"}}));
        EXPECT_EQ(first->failures, 0);
        EXPECT_EQ(readSaved(TABLE), "first, last");
        // Drops whatever the saves logged about the changed lock file; otherwise the exact match
        // below would count it along with the second refusal.
        log.takeErrors();
        EXPECT_EQ(SaveFolderLock::take(folder, disk), nullptr) << "the copy that plays let go of its folder";
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("is in use by another copy of the game")));
    }
}

TEST_F(SaveFolderGuard, LockFileDeletedBeforeAnotherCopyStartsIsMadeAgainAndKeepsItOff) {
    const auto first = start();
    std::filesystem::remove(lockFile());
    EXPECT_TRUE(first->files->save(TABLE, "first"));
    // The save itself brought the lock file back. It did so without an error, since the refusal
    // below is the one line in the log.
    EXPECT_TRUE(std::filesystem::is_regular_file(lockFile()));
    EXPECT_EQ(SaveFolderLock::take(folder, disk), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("is in use by another copy of the game")));
    EXPECT_TRUE(first->files->save(TABLE, "first, later"));
}

TEST_F(SaveFolderGuard, WhatIsPlantedAtTheLockFileIsKeptAsideAndAFreshOneLocked) {
    const TemporaryDirectory elsewhere;
    // Outside the save folder, as the target of a planted link: following that link to write or
    // move would show as a change here.
    const Path precious = elsewhere.path() / "precious";
    std::ofstream(precious) << "precious";
    struct Plant {
        const char* what;
        std::function<void(const Path& path)> plant;
        std::filesystem::file_type kind;
        const char* problem;
    };
    const Plant plants[] = {
        {"folder", [](const Path& path) { std::filesystem::create_directory(path); },
         std::filesystem::file_type::directory, "it is a folder"},
        {"link to a file", [&](const Path& path) { std::filesystem::create_symlink(precious, path); },
         std::filesystem::file_type::symlink, "it is a link"},
        {"dangling link", [&](const Path& path) { std::filesystem::create_symlink(elsewhere.path() / "none", path); },
         std::filesystem::file_type::symlink, "it is a link"},
        {"FIFO", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, std::filesystem::file_type::fifo,
         "it is not a plain file"},
        {"socket",
         [](const Path& path) {
             // Naming just the family zeroes the rest, so the path copied in stays terminated. The
             // check on its length must come first, as a longer path would be cut and the socket
             // made elsewhere.
             sockaddr_un address{.sun_family = AF_UNIX};
             ASSERT_LT(path.string().size(), sizeof address.sun_path);
             path.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             // Closing the socket leaves its entry in the folder, and that entry is what the lock
             // has to deal with.
             close(listener);
         },
         std::filesystem::file_type::socket, "it is a socket"},
        {"file that nobody may open",
         [](const Path& path) {
             std::ofstream(path) << "";
             // Root could open such a file all the same; the refusal comes from openToLock of the
             // test's disk, which looks for a mode without any permission.
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         std::filesystem::file_type::regular, "it can't be opened: Permission denied"},
    };
    for (const auto& [what, plant, kind, problem] : plants) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder);
        // The folder has to exist before anything can be planted, as no copy has started yet to
        // make it.
        std::filesystem::create_directories(folder);
        plant(lockFile());
        // One kept before moves on, as damaged files do.
        std::ofstream(folder / "playing.lock.damaged") << "kept before";

        const auto lock = SaveFolderLock::take(folder, disk);
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->isHeld());
        // Everything is told in one line: with "playing.lock.damaged" already taken, the older
        // file moves on to ".2" and the planted one gets the free name.
        EXPECT_THAT(log.takeErrors(),
                    ElementsAre(HasSubstr("playing.lock is damaged (" + std::string(problem) +
                                          ") and starts afresh; the old one is kept as playing.lock.damaged (the one "
                                          "kept there before is now playing.lock.damaged.2)")));
        // Both checks look at the entry itself. Followed, a link to a regular file would pass as
        // the fresh lock file, and the one kept aside would show its target's kind.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile())));
        EXPECT_EQ(std::filesystem::symlink_status(folder / "playing.lock.damaged").type(), kind);
        EXPECT_EQ(readSaved("playing.lock.damaged.2"), "kept before");
        EXPECT_EQ(FileSystem().read(precious), "precious");

        EXPECT_EQ(SaveFolderLock::take(folder, disk), nullptr);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("in use by another copy")));
    }
}

TEST_F(SaveFolderGuard, CopyPlayingWithoutALockSavesNothingEvenOnceTheFolderIsWritable) {
    std::filesystem::create_directories(folder);
    disk->readOnly = true;
    // Where the folder itself is locked, the second copy is kept off it.
    disk->foldersLock = false;
    // There is no lock file and none can be made, so neither copy gets a lock and both play on.
    const auto first = start();
    const auto second = start();
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("can't be locked (Read-only file system); playing on without a lock"),
                            HasSubstr("can't be locked (Read-only file system)")));

    // The refusal lasts: a copy that started without a lock can't know who else plays, so it goes
    // on giving the old reason, the read-only file system, though writing would work now.
    disk->readOnly = false;
    for (const auto* copy : {first.get(), second.get()}) {
        EXPECT_FALSE(copy->files->save(TABLE, "saved"));
        EXPECT_FALSE(copy->files->saveTogether({{TABLE, "saved"}, {"Condition.csv", "saved"}}));
        EXPECT_EQ(copy->failures, 2);
    }
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("could not save Item.csv in " + folder.string() + ": Read-only file system"),
                            HasSubstr("could not save Item.csv, Condition.csv"), HasSubstr("could not save Item.csv"),
                            HasSubstr("could not save")));
    // Neither a table nor a late lock file was made.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SaveFolderGuard, ReadOnlyFolderWithALockFileIsStillOneCopysAtATime) {
    std::filesystem::create_directories(folder);
    // Made beforehand, because a read-only folder lets a lock file be opened but not created.
    std::ofstream(lockFile()) << "";
    disk->readOnly = true;
    for (const bool foldersLock : {true, false}) {
        SCOPED_TRACE(foldersLock ? "folders can be locked" : "folders can't be locked");
        disk->foldersLock = foldersLock;
        // Lives for one round, so its lock is released before the next round takes the same folder
        // again.
        const auto first = SaveFolderLock::take(folder, disk);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isHeld());
        EXPECT_EQ(SaveFolderLock::take(folder, disk), nullptr);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("in use by another copy")));
    }
}

// A relative path counts as unset: "data" falls back to HOME, and with HOME relative, empty or
// unset as well the answer is an empty path, not one under the current directory.
TEST(UserDataDirectory, IsUnderAnAbsoluteDataHomeOrHomeAndNowhereElse) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/player", "/data/windmere"},
        {nullptr, "/home/player", "/home/player/.local/share/windmere"},
        {"", "/home/player", "/home/player/.local/share/windmere"},
        {"data", "/home/player", "/home/player/.local/share/windmere"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"data", "player", ""},
    };
    // Copies the value, since the pointer from getenv may not outlast the setenv calls that
    // follow.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // Null removes the variable while "" sets it to nothing; the cases cover both.
    const auto set = [](const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    const auto dataHome = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");
    for (const auto& [data, player, folder] : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (data ? data : "(unset)") +
                     " HOME=" + (player ? player : "(unset)"));
        set("XDG_DATA_HOME", data);
        set("HOME", player);
        // An EXPECT lets the loop go on after a failure, so the lines that put the real variables
        // back are still reached.
        EXPECT_EQ(engine::userDataDirectory("windmere"), folder);
    }
    set("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
