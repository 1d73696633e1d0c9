#include "io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <set>
#include <system_error>

#include "core/error/error.h"
#include "core/text/quoted.h"
#include "io/file_target.h"

namespace molvana {

namespace {

[[noreturn]] void Fail(int error, const std::string& path) {
    throw OutputError(Msg("molvana-draw", "cannot write %1: %2"),
                      {Quoted(path, SIZE_MAX), std::generic_category().message(error)}, error);
}

}  // namespace

AtomicFileBatch::AtomicFileBatch() : held_(std::make_unique<TerminationHold>()) {}

AtomicFileBatch::~AtomicFileBatch() {
    for (const Pending& file : pending_) ::unlink(file.temporary.c_str());
}

void AtomicFileBatch::Add(const std::string& path, const std::string& contents) {
    FileTarget target;
    if (const int error = ResolveEntry(path, target); error != 0) Fail(error, path);
    std::string temporary;
    if (const int error = WriteTemporaryFile(target, contents, false, temporary); error != 0) Fail(error, path);
    pending_.push_back({path, target.path, std::move(temporary)});
}

bool AtomicFileBatch::Interrupted() const { return held_->Pending(); }

void AtomicFileBatch::Commit() {
    if (pending_.empty()) return;
    // One sync of the file system holding the temporaries writes them all;
    // where that is not available, each is synced on its own.
    bool synced = false;
    if (const int fd = ::open(pending_.front().temporary.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        synced = ::syncfs(fd) == 0;
        ::close(fd);
    }
    for (size_t i = 0; i < pending_.size() && !synced; ++i) {
        const int fd = ::open(pending_[i].temporary.c_str(), O_RDONLY | O_CLOEXEC);
        const int error = fd < 0 ? errno : (::fsync(fd) != 0 ? errno : 0);
        if (fd >= 0) ::close(fd);
        if (error != 0) Fail(error, pending_[i].path);
    }
    std::set<std::string> folders;
    size_t renamed = 0;
    int error = 0;
    for (; renamed < pending_.size(); ++renamed) {
        const Pending& file = pending_[renamed];
        if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            error = errno;
            break;
        }
        folders.insert(FolderOf(file.target));
    }
    const std::string failedPath = error != 0 ? pending_[renamed].path : std::string();
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(renamed));
    for (const std::string& folder : folders)
        if (const int syncError = SyncFolder(folder); syncError != 0 && error == 0) Fail(syncError, folder);
    if (error != 0) Fail(error, failedPath);
}

void WriteFileAtomically(const std::string& path, const std::string& contents) {
    const TerminationHold held;
    FileTarget target;
    if (const int error = ResolveTarget(path, target); error != 0) Fail(error, path);
    if (target.special) {
        if (const int error = WriteSpecialFile(target, contents); error != 0) Fail(error, path);
        return;
    }
    std::string temporary;
    if (const int error = WriteTemporaryFile(target, contents, true, temporary); error != 0) Fail(error, path);
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, path);
    }
    if (const int error = SyncFolder(FolderOf(target.path)); error != 0) Fail(error, path);
}

}  // namespace molvana
