#include "io/file_target.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

namespace molvana {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

std::string TemporaryName(const std::string& folder) {
    static thread_local std::mt19937_64 random(std::random_device{}() ^ static_cast<uint64_t>(::getpid()));
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = folder + "/.molvana-";
    for (int i = 0; i < 10; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// The replaced file's owner and group where the writer may set them; a
// writer that may not keeps its own.
void KeepOwner(int fd, const struct stat& info) {
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int ResolveTarget(const std::string& path, FileTarget& target) {
    if (path.empty()) return ENOENT;
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) return errno;
            target = {current, std::nullopt, false};
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (S_ISDIR(info.st_mode)) return EISDIR;
            target = {current, info, !S_ISREG(info.st_mode)};
            return 0;
        }
        std::vector<char> buffer(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0) return errno;
        if (static_cast<size_t>(length) >= buffer.size()) return ENAMETOOLONG;  // the link grew meanwhile
        const std::string next(buffer.data(), static_cast<size_t>(length));
        if (next.empty()) return ENOENT;
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    return ELOOP;
}

int ResolveEntry(const std::string& path, FileTarget& target) {
    if (path.empty()) return ENOENT;
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return errno;
        target = {path, std::nullopt, false};
        return 0;
    }
    if (S_ISDIR(info.st_mode)) return EISDIR;
    target = {path, S_ISREG(info.st_mode) ? std::optional(info) : std::nullopt, false};
    return 0;
}

int WriteAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

int WriteSpecialFile(const FileTarget& target, const std::string& contents) {
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = WriteAll(fd, contents);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

int WriteTemporaryFile(const FileTarget& target, const std::string& contents, bool sync, std::string& temporary) {
    const std::string folder = FolderOf(target.path);
    int fd = -1;
    std::string name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = TemporaryName(folder);
        // A new file gets the permissions the umask leaves, as any new file.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    int error = 0;
    if (target.info) {
        KeepOwner(fd, *target.info);
        if (::fchmod(fd, target.info->st_mode & 07777) != 0) error = errno;
    }
    if (error == 0) error = WriteAll(fd, contents);
    if (error == 0 && sync && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(name.c_str());
        return error;
    }
    temporary = std::move(name);
    return 0;
}

int SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) != 0 ? errno : 0;
    // Some file systems cannot sync a folder; their renames are as durable
    // as they make them.
    if (error == EINVAL || error == EBADF) error = 0;
    ::close(fd);
    return error;
}

namespace {

constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

TerminationHold::TerminationHold() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : kTerminationSignals) sigaddset(&set, sig);
    ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

bool TerminationHold::Pending() const {
    sigset_t pending;
    if (::sigpending(&pending) != 0) return false;
    for (const int sig : kTerminationSignals)
        if (sigismember(&pending, sig) == 1 && sigismember(&saved_, sig) != 1) return true;
    return false;
}

TerminationHold::~TerminationHold() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace molvana
