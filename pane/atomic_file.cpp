#include "pane/atomic_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace molvana {

namespace {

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

// The errno value of a failed write, or 0.
int TryWriteFileAtomically(const std::string& path, const std::string& contents) {
    if (path.empty()) return ENOENT;
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const DeferredTermination deferred;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return errno;
    const std::string tmp(name.data());
    // mkstemp creates the file readable by its owner only; give it the
    // permissions an ordinary new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    int error = 0;
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(tmp.c_str());
    return error;
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& contents) {
    if (const int error = TryWriteFileAtomically(path, contents); error != 0)
        throw std::system_error(error, std::generic_category(), path);
}

}  // namespace molvana
