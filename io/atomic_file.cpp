/*
 * Writes contents to a temporary file beside the target and renames it into place, for one file at
 * once or for a batch. A batch works in two steps: Add stores finished temporaries in pending_,
 * and Commit syncs them, renames them and takes them off that list. Whatever is left in pending_
 * is deleted by the destructor. In both forms a TerminationHold is made before the first temporary
 * and lasts until the temporaries are renamed or deleted.
 */
#include "io/atomic_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <set>

#include "core/error/error.h"
#include "core/text/quoted.h"
#include "io/file_target.h"
#include "io/system_reasons.h"

namespace molvana {

namespace {

[[noreturn]] void Fail(int error, const std::string& path) {
    throw OutputError(MessageId::kCannotWrite,
                      {Quoted(path, SIZE_MAX), SystemReasonInEnglish(error)}, error);
}

// Used both to throw in WriteFileAtomically and to recognise the error in the functions below.
constexpr MessageId kNotAFile = MessageId::kCannotWriteSpecialFile;
constexpr MessageId kAnOpenStream = MessageId::kCannotWriteOpenStream;

// A batch keeps each of its files open until it commits; a low limit of
// open files is raised as far as the system lets a process raise it.
bool RaiseOpenFileLimit() {
    struct rlimit limit;
    // False when the soft limit already equals the hard one, so Add retries only after a real
    // change: 1024 of 4096 becomes 4096 and gives true, the next call false.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return false;
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

}  // namespace

bool IsSpecialFileRefusal(const Error& error) { return error.Message() == kNotAFile; }

bool IsOpenStreamRefusal(const Error& error) { return error.Message() == kAnOpenStream; }

void CheckTarget(const std::string& path) {
    FileTarget target;
    if (const int error = ResolveTarget(path, target); error != 0) Fail(error, path);
}

AtomicFileBatch::AtomicFileBatch() : held_(std::make_unique<TerminationHold>()) {}

AtomicFileBatch::~AtomicFileBatch() {
    // Runs before held_ is destroyed, so the temporaries are gone by the time a held signal is let
    // through.
    for (Pending& file : pending_) {
        ::unlink(file.temporary.path.c_str());
        CloseTemporaryFile(file.temporary);
    }
}

void AtomicFileBatch::Add(const std::string& path, const std::string& contents) {
    FileTarget target;
    if (const int error = ResolveEntry(path, target); error != 0) Fail(error, path);
    TemporaryFile temporary;
    int error = WriteTemporaryFile(target, contents, false, temporary);
    if (error == EMFILE && RaiseOpenFileLimit()) error = WriteTemporaryFile(target, contents, false, temporary);
    if (error != 0) Fail(error, path);
    pending_.push_back({path, target.path, std::move(temporary)});
}

bool AtomicFileBatch::Interrupted() const { return held_->Pending(); }

void AtomicFileBatch::ForgetInterruption() { held_->Discard(); }

void AtomicFileBatch::Commit() {
    if (pending_.empty()) return;
    // One sync of the file system holding the temporaries writes them all;
    // where that is not available, each is synced on its own.
    bool synced = ::syncfs(pending_.front().temporary.fd) == 0;
    // All syncing of contents comes before the first rename, so a failure here leaves every target
    // untouched and the temporaries to the destructor.
    for (size_t i = 0; i < pending_.size() && !synced; ++i)
        if (::fsync(pending_[i].temporary.fd) != 0) Fail(errno, pending_[i].path);
    std::set<std::string> folders;
    size_t renamed = 0;
    int error = 0;
    for (; renamed < pending_.size(); ++renamed) {
        Pending& file = pending_[renamed];
        if (::rename(file.temporary.path.c_str(), file.target.c_str()) != 0) {
            error = errno;
            break;
        }
        CloseTemporaryFile(file.temporary);
        folders.insert(FolderOf(file.target));
    }
    // Copied before the erase below shifts the elements. With five files and the third rename
    // failing, renamed is 2: the first two leave the list, the other three stay pending.
    const std::string failedPath = error != 0 ? pending_[renamed].path : std::string();
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(renamed));
    // Runs after a failed rename too, for the files already in place; the rename's error then
    // takes precedence over a sync error.
    for (const std::string& folder : folders)
        if (const int syncError = SyncFolder(folder); syncError != 0 && error == 0) Fail(syncError, folder);
    if (error != 0) Fail(error, failedPath);
}

void WriteFileAtomically(const std::string& path, const std::string& contents, SpecialFiles special) {
    FileTarget target;
    if (const int error = ResolveTarget(path, target); error != 0) Fail(error, path);
    if (special == SpecialFiles::kRefuse) {
        // Checked first: standard output may well be a regular file.
        if (target.descriptor >= 0) throw OutputError(kAnOpenStream, {Quoted(path, SIZE_MAX)});
        if (target.special) throw OutputError(kNotAFile, {Quoted(path, SIZE_MAX)});
    }
    if (target.descriptor >= 0) {
        if (const int error = WriteAll(target.descriptor, contents); error != 0) Fail(error, path);
        return;
    }
    if (target.special) {
        if (const int error = WriteSpecialFile(target, contents); error != 0) Fail(error, path);
        return;
    }
    const TerminationHold held;
    TemporaryFile temporary;
    if (const int error = WriteTemporaryFile(target, contents, true, temporary); error != 0) Fail(error, path);
    // errno is read at once, since unlink and the closing of the file may change it.
    const int error = ::rename(temporary.path.c_str(), target.path.c_str()) != 0 ? errno : 0;
    if (error != 0) ::unlink(temporary.path.c_str());
    CloseTemporaryFile(temporary);
    if (error != 0) Fail(error, path);
    if (const int syncError = SyncFolder(FolderOf(target.path)); syncError != 0) Fail(syncError, path);
}

}  // namespace molvana
