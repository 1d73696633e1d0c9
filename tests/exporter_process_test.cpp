// The exporter as a process where its surroundings fail it: a Qt that
// cannot start its platform, a standard output that takes nothing. Each
// ends with status 1 and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "temp_folder.h"

namespace molvana::test {
namespace {

namespace fs = std::filesystem;

TEST(ExporterProcess, SaysSoWhenQtCannotStartItsPlatform) {
    // A copy of the program beside a qt.conf that points Qt at a folder
    // without platform plugins.
    TempFolder folder;
    const fs::path exe = folder / "molvana-draw";
    fs::copy_file(MOLVANA_DRAW_EXE, exe);
    std::ofstream(folder / "qt.conf") << "[Paths]\nPlugins=" << (folder / "no-plugins").string() << "\n";
    const ChildEnd run =
        RunChild(exe.string(), {"--formula", "CH4", "-o", (folder / "m.png").string()}, ChildStream{-1, "/dev/null"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.rfind("molvana-draw: cannot make the PNG picture: Qt could not start its offscreen platform", 0),
              0u)
        << run.err;
    EXPECT_FALSE(fs::exists(folder / "m.png"));
}

TEST(ExporterProcess, SaysSoWhenStandardOutputIsFull) {
    for (const char* mode : {"--help", "--list"}) {
        const ChildEnd run = RunChild(MOLVANA_DRAW_EXE, {mode}, ChildStream{-1, "/dev/full"});
        EXPECT_EQ(run.status, 1) << mode;
        EXPECT_EQ(run.err, "molvana-draw: cannot write to standard output\n") << mode;
    }
}

}  // namespace
}  // namespace molvana::test
