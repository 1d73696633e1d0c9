// The exporter started as a process, without a shell, for the tests that
// need its real descriptors and signals.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace molvana::test {

// The child's descriptor `child` is the test's descriptor `parent`.
struct ChildDescriptor {
    int child;
    int parent;
};

// Starts molvana-draw with args and those descriptors and no others (a test
// runner may leave some of its own open). The signals that end
// a program start at their default, as from a terminal (a test run in the
// background may have them ignored), except the `ignored` ones, which the
// child inherits ignored, as under nohup.
inline pid_t StartExporter(const std::vector<std::string>& args, const std::vector<ChildDescriptor>& descriptors,
                           std::initializer_list<int> ignored = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int highest = STDERR_FILENO;
    for (const ChildDescriptor& d : descriptors) {
        posix_spawn_file_actions_adddup2(&actions, d.parent, d.child);
        highest = std::max(highest, d.child);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, highest + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigemptyset(&none);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaddset(&defaults, sig);
    for (const int sig : ignored) sigdelset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<struct sigaction> saved(ignored.size());
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    size_t i = 0;
    for (const int sig : ignored) ::sigaction(sig, &ignore, &saved[i++]);

    const std::string exe = MOLVANA_DRAW_EXE;
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, &attributes, argv.data(), environ);

    i = 0;
    for (const int sig : ignored) ::sigaction(sig, &saved[i++], nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + exe);
    return pid;
}

// The wait status of the process, or nothing when it has not ended within
// `limit`; it is then killed and reaped.
inline std::optional<int> WaitAtMost(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

// Stops the process and waits until it has stopped (a stop signal is
// delivered after kill returns); false if it ended first.
inline bool HoldStill(pid_t pid) {
    int status = 0;
    return ::kill(pid, SIGSTOP) == 0 && ::waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status);
}

// Kills and reaps a started process that a failed assertion left running
// or held still; one already reaped is left alone.
class ReapedAtExit {
public:
    explicit ReapedAtExit(pid_t pid) : pid_(pid) {}
    ~ReapedAtExit() {
        if (::waitpid(pid_, nullptr, WNOHANG) != 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ReapedAtExit(const ReapedAtExit&) = delete;
    ReapedAtExit& operator=(const ReapedAtExit&) = delete;

private:
    pid_t pid_;
};

// Waits until the process sleeps, which the exporter only does when it
// waits for a reader; false if it has not within five seconds.
inline bool WaitUntilAsleep(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) S ...": the state follows the name's closing parenthesis.
        const size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace molvana::test
