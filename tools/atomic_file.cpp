#include "tools/atomic_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tools/export_error.h"
#include "tools/quoted.h"

namespace molvana {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Holds back the signals that end a program from a terminal or a session
// while it lives, so that an interrupt cannot strike between creating the
// temporary file and renaming or removing it; a signal that arrives in
// between is delivered once the file is done.
class DeferredTermination {
public:
    DeferredTermination() {
        sigset_t set;
        sigemptyset(&set);
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
        ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~DeferredTermination() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    DeferredTermination(const DeferredTermination&) = delete;
    DeferredTermination& operator=(const DeferredTermination&) = delete;

private:
    sigset_t saved_;
};

// The reason a write failed, or an empty string.
std::string TryWriteFileAtomically(const std::string& path, const std::string& contents) {
    if (path.empty()) return "empty file name";
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const DeferredTermination deferred;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return ErrnoText();
    const std::string tmp(name.data());
    // mkstemp creates the file readable by its owner only; give it the
    // permissions an ordinary new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    std::string error;
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = ErrnoText();
    if (::close(fd) != 0 && error.empty()) error = ErrnoText();
    if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) error = ErrnoText();
    if (!error.empty()) ::unlink(tmp.c_str());
    return error;
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& contents) {
    const std::string reason = TryWriteFileAtomically(path, contents);
    if (!reason.empty()) throw OutputError("cannot write " + Quoted(path, SIZE_MAX) + ": " + reason);
}

}  // namespace molvana
