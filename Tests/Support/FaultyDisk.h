#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "Engine/Storage/FileSystem.h"

/// A real disk on which one of the operations that change it can be made to fail, or to end the process as a power
/// cut would. Operations are counted from the last `breakAt`.
class FaultyDisk : public engine::FileSystem {
public:
    enum class Fault { NONE, FAIL, KILL };
    /// The status of a process that was ended.
    static constexpr int KILLED = 77;

    /// The `step`th operation from now (1 for the next) fails with ENOSPC or ends the process. A write that ends it
    /// first writes half of its bytes.
    void breakAt(int step, Fault kind = Fault::FAIL) {
        stepsLeft = step;
        fault = kind;
        broken.clear();
    }
    void mend() {
        breakAt(0, Fault::NONE);
        replacementsLeft = -1;
        refused.clear();
    }
    /// From now on every call of the operation fails with this error, as writes do on a full disk (ENOSPC) and
    /// creation on a read-only one (EROFS).
    void refuse(std::string operation, int error) {
        refused = std::move(operation);
        refusedError = error;
    }
    /// Replaces this many more files, and from the next on tells the caller that whatever it changes is changed but
    /// leaves the disk as it was, as if the process had been killed there.
    void freezeAfterReplacing(int files) { replacementsLeft = files; }
    /// The operation that was broken, if any has been since `breakAt`.
    const std::string& brokenOperation() const { return broken; }
    int getOperationCount() const { return operationCount; }
    /// The files that the disk has been asked to replace, frozen or not.
    int getReplacementCount() const { return replacementCount; }

    /// Writes at most this many bytes a call, and is interrupted before the first.
    void writeInPieces(long bytes) {
        pieceSize = bytes;
        interrupt = true;
    }

    bool makeDirectories(const Path& path) override {
        return isFrozen() || (!breaks("makeDirectories") && FileSystem::makeDirectories(path));
    }
    int create(const Path& path) override {
        const int descriptor = isFrozen()         ? ::open("/dev/null", O_WRONLY | O_CLOEXEC)
                               : breaks("create") ? -1
                                                  : FileSystem::create(path);
        if (descriptor >= 0) created.insert(descriptor);
        return descriptor;
    }
    long write(int descriptor, std::string_view bytes) override {
        if (fault == Fault::KILL && stepsLeft == 1) FileSystem::write(descriptor, bytes.substr(0, bytes.size() / 2));
        if (breaks("write")) return -1;
        if (std::exchange(interrupt, false)) return errno = EINTR, -1;
        return FileSystem::write(descriptor, bytes.substr(0, pieceSize));
    }
    bool sync(int descriptor) override { return isFrozen() || (!breaks("sync") && FileSystem::sync(descriptor)); }
    bool close(int descriptor) override {
        // Closing a file that was only read changes nothing.
        if (created.erase(descriptor) == 0) return FileSystem::close(descriptor);
        // A descriptor is gone after a failed close as well.
        return !breaks("close", [&] { FileSystem::close(descriptor); }) && FileSystem::close(descriptor);
    }
    bool rename(const Path& from, const Path& to) override {
        ++replacementCount;
        if (isFrozen()) return true;
        if (replacementsLeft > 0) --replacementsLeft;
        return !breaks("rename") && FileSystem::rename(from, to);
    }
    bool syncDirectory(const Path& path) override {
        return isFrozen() || (!breaks("syncDirectory") && FileSystem::syncDirectory(path));
    }
    bool remove(const Path& path) override { return isFrozen() || FileSystem::remove(path); }

private:
    bool isFrozen() const { return replacementsLeft == 0; }
    bool breaks(
        const char* operation, const std::function<void()>& whenFailing = [] {}) {
        ++operationCount;
        if (operation == refused) {
            whenFailing();
            errno = refusedError;
            return true;
        }
        if (fault == Fault::NONE || --stepsLeft != 0) return false;
        if (fault == Fault::KILL) _exit(KILLED);
        broken = operation;
        whenFailing();
        errno = ENOSPC;
        return true;
    }

    Fault fault = Fault::NONE;
    int stepsLeft = 0;
    std::string broken;
    int operationCount = 0;
    int replacementCount = 0;
    long pieceSize = std::numeric_limits<long>::max();
    bool interrupt = false;
    int replacementsLeft = -1;
    std::set<int> created;
    std::string refused;
    int refusedError = 0;
};
