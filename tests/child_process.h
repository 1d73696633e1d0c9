// A program of the build run as a child process, without a shell, for the
// tests that need the real process: its exit status, what it writes on its
// standard streams, the environment it starts with.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace molvana::test {

// Where a standard stream of the child goes: into a descriptor of the
// test's when fd is set, else into the file at path (made if need be and
// emptied; /dev/null and /dev/full stay what they are).
struct ChildStream {
    int fd = -1;
    std::string path;
};

struct ChildEnd {
    int status;  // the exit status, or -1 when the child did not exit
    std::string out;
    std::string err;
};

// Starts exe with args and returns its process id; throws
// std::runtime_error when it cannot be started. environment, when given, is
// the child's whole environment, else it gets the test's.
inline pid_t StartChild(const std::string& exe, const std::vector<std::string>& args, const ChildStream& out,
                        const ChildStream& err, const std::vector<std::string>* environment = nullptr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [stream, to] : {std::pair{1, &out}, std::pair{2, &err}}) {
        if (to->fd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, to->fd, stream);
        } else {
            posix_spawn_file_actions_addopen(&actions, stream, to->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
    }
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (environment != nullptr) {
        for (const std::string& variable : *environment) envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);
    }
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environment != nullptr ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + exe);
    return pid;
}

// Runs exe with args to its end. Standard output goes to `out` when given,
// else it is captured like standard error.
inline ChildEnd RunChild(const std::string& exe, const std::vector<std::string>& args,
                         const std::optional<ChildStream>& out = std::nullopt,
                         const std::vector<std::string>* environment = nullptr) {
    const TempFolder capture;
    const ChildStream capturedOut{-1, (capture / "out").string()};
    const ChildStream capturedErr{-1, (capture / "err").string()};
    const pid_t pid = StartChild(exe, args, out.value_or(capturedOut), capturedErr, environment);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
    }
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1, out ? std::string() : read(capturedOut.path),
            read(capturedErr.path)};
}

}  // namespace molvana::test
