#include "io/file_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

namespace molvana {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The path with repeated slashes and "." components dropped, which name
// the same file whatever the links are.
std::string WithoutEmptySteps(const std::string& path) {
    std::string result = path.starts_with('/') ? "/" : "";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view step(path.data() + start, end - start);
        if (!step.empty() && step != ".") {
            if (!result.empty() && result.back() != '/') result += '/';
            result += step;
        }
        start = end + 1;
    }
    return result;
}

// The descriptor of this process that a name stands for, or -1. Such a
// name is the shell's way to give a program a stream it has opened (a
// pipe, a file opened for appending): it is written through, never
// replaced, and following its link by hand would lead nowhere ("pipe:[…]").
int DescriptorNamed(const std::string& path) {
    const std::string name = WithoutEmptySteps(path);
    if (name == "/dev/stdin") return 0;
    if (name == "/dev/stdout") return 1;
    if (name == "/dev/stderr") return 2;
    for (const std::string& folder :
         {std::string("/dev/fd/"), std::string("/proc/self/fd/"), std::string("/proc/thread-self/fd/"),
          "/proc/" + std::to_string(::getpid()) + "/fd/"}) {
        if (!name.starts_with(folder)) continue;
        const std::string_view number = std::string_view(name).substr(folder.size());
        if (number.empty() || (number.size() > 1 && number.front() == '0')) return -1;
        int fd = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
        return error == std::errc() && end == number.data() + number.size() ? fd : -1;
    }
    return -1;
}

int DescribeDescriptor(const std::string& path, int fd, FileTarget& target) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return errno;
    if ((flags & O_ACCMODE) == O_RDONLY) return EBADF;  // as write(2) would say
    target = {path, info, !S_ISREG(info.st_mode), fd};
    return 0;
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
        if (const int fd = DescriptorNamed(current); fd >= 0) return DescribeDescriptor(current, fd, target);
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

}  // namespace molvana
