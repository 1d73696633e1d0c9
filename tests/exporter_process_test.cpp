// The exporter as a process where its surroundings fail it: a Qt that
// cannot start its platform, a standard output that takes nothing. Each
// ends with status 1 and says why.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace molvana::test {
namespace {

namespace fs = std::filesystem;

struct ProcessEnd {
    int status;  // -1 when it did not exit
    std::string err;
};

// Runs exe with args, standard output to stdoutPath, in folder.
ProcessEnd RunIn(const TempFolder& folder, const std::string& exe, const std::vector<std::string>& args,
          const std::string& stdoutPath) {
    const std::string errPath = (folder / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) return {-1, "not started"};
    posix_spawn_file_actions_destroy(&actions);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
    }
    std::ifstream err(errPath);
    return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1,
            {std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()}};
}

TEST(ExporterProcess, SaysSoWhenQtCannotStartItsPlatform) {
    // A copy of the program beside a qt.conf that points Qt at a folder
    // without platform plugins.
    TempFolder folder;
    const fs::path exe = folder / "molvana-draw";
    fs::copy_file(MOLVANA_DRAW_EXE, exe);
    std::ofstream(folder / "qt.conf") << "[Paths]\nPlugins=" << (folder / "no-plugins").string() << "\n";
    const ProcessEnd run = RunIn(folder, exe.string(), {"--formula", "CH4", "-o", (folder / "m.png").string()}, "/dev/null");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.rfind("molvana-draw: cannot make the PNG picture: Qt could not start its offscreen platform", 0),
              0u)
        << run.err;
    EXPECT_FALSE(fs::exists(folder / "m.png"));
}

TEST(ExporterProcess, SaysSoWhenStandardOutputIsFull) {
    TempFolder folder;
    for (const char* mode : {"--help", "--list"}) {
        const ProcessEnd run = RunIn(folder, MOLVANA_DRAW_EXE, {mode}, "/dev/full");
        EXPECT_EQ(run.status, 1) << mode;
        EXPECT_EQ(run.err, "molvana-draw: cannot write to standard output\n") << mode;
    }
}

}  // namespace
}  // namespace molvana::test
