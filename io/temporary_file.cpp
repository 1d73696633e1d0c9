#include "io/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace molvana {

namespace {

constexpr std::string_view kPrefix = ".molvana-";
constexpr size_t kRandomLetters = 10;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string TemporaryName(const std::string& folder) {
    static thread_local std::mt19937_64 random(std::random_device{}() ^ static_cast<uint64_t>(::getpid()));
    std::string name = folder + "/" + std::string(kPrefix);
    for (size_t i = 0; i < kRandomLetters; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kPrefix.size() + kRandomLetters || !name.starts_with(kPrefix)) return false;
    return name.substr(kPrefix.size()).find_first_not_of(std::string_view(kLetters, sizeof kLetters - 1)) ==
           std::string_view::npos;
}

// How a live writer is told from a dead one: the writer holds an flock
// lock on its temporary file, which the kernel ends when the writer's
// process ends, however it ends, so an unlocked temporary has no writer.
// A process id in the name, checked with kill(pid, 0), would not do: the
// id of a dead run may belong to another process by now, and a run in
// another pid namespace or on another machine sharing the folder cannot be
// seen at all.
//
// Between creating its file and locking it, a writer is exposed: a
// cleaner may find the file unlocked and remove it. So the writer, once it
// holds the lock, checks that the file is still linked, and makes another
// when it is not. Where the file system has no locks, the writer goes on
// without one; a cleaner there cannot lock the file either and leaves it.
bool LockedAndStillThere(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat info;
    return ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

int CreateLockedTemporary(const std::string& folder, TemporaryFile& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(folder);
        // A new file gets the permissions the umask leaves, as any new file.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        if (LockedAndStillThere(fd)) {
            temporary = {std::move(name), fd};
            return 0;
        }
        ::close(fd);
    }
    return EEXIST;
}

// The replaced file's owner and group where the writer may set them; a
// writer that may not keeps its own.
void KeepOwner(int fd, const struct stat& info) {
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
}

// Removes the temporary `name` in the folder when no writer holds its lock.
void RemoveIfAbandoned(int folderFd, const std::string& name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folderFd, name.c_str(), O_RDONLY | kFlags);
    if (fd < 0 && errno == EACCES) fd = ::openat(folderFd, name.c_str(), O_WRONLY | kFlags);
    if (fd < 0) return;
    struct stat opened, named;
    // The name must still be the file that was found unlocked: a live
    // writer may have renamed it meanwhile and made another of that name.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        ::unlinkat(folderFd, name.c_str(), 0);
    ::close(fd);
}

}  // namespace

int WriteTemporaryFile(const FileTarget& target, const std::string& contents, bool sync, TemporaryFile& temporary) {
    TemporaryFile file;
    if (const int error = CreateLockedTemporary(FolderOf(target.path), file); error != 0) return error;
    int error = 0;
    if (target.info) {
        KeepOwner(file.fd, *target.info);
        if (::fchmod(file.fd, target.info->st_mode & 07777) != 0) error = errno;
    }
    if (error == 0) error = WriteAll(file.fd, contents);
    if (error == 0 && sync && ::fsync(file.fd) != 0) error = errno;
    // The file stays open for its lock. Closing a second descriptor of it
    // reports what closing reports (a file system that writes on close,
    // such as NFS, says there that it is full) and keeps the lock, which
    // belongs to the open file.
    if (const int second = error == 0 ? ::dup(file.fd) : -1; second >= 0 && ::close(second) != 0) error = errno;
    if (error != 0) {
        ::unlink(file.path.c_str());
        CloseTemporaryFile(file);
        return error;
    }
    temporary = std::move(file);
    return 0;
}

void CloseTemporaryFile(TemporaryFile& temporary) {
    if (temporary.fd >= 0) ::close(temporary.fd);
    temporary.fd = -1;
}

void RemoveLeftoverTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    for (const std::string& name : names) RemoveIfAbandoned(::dirfd(dir), name);
    ::closedir(dir);
}

}  // namespace molvana
