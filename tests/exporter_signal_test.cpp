// The exporter under signals: a write that waits for a reader ends at once
// by SIGINT, SIGTERM or SIGHUP; --all goes on through a signal the program
// ignores and, stopped early, does not end as a success; and the
// temporaries of a run that died are removed by the next --all into the
// folder, while those of a run still at work are left alone.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/svg_pictures.h"
#include "exporter_process.h"
#include "temp_folder.h"
#include "tools/draw_command.h"
#include "tools/export_all.h"
#include "png_stand_in.h"

namespace molvana::test {
namespace {

using namespace std::chrono_literals;

const size_t kCompounds = Compounds().size();

// The pipe's room shrunk to one page, so that the listing fills it.
void ShrinkPipe(int fd) { ASSERT_GT(::fcntl(fd, F_SETPIPE_SZ, 4096), 0); }

enum class Waits {
    kForAReader,          // a FIFO that nobody opens for reading
    kOnAStalledFifo,      // a FIFO whose reader reads nothing
    kOnAStalledStdout,    // -o /dev/stdout, a pipe whose reader reads nothing
};

struct BlockedCase {
    const char* name;
    Waits waits;
    int signal;
};

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }

class BlockedWrite : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedWrite, EndsAtOnceByTheSignalLeavingNoTemporary) {
    const BlockedCase& c = GetParam();
    TempFolder folder;
    const std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int reader = -1;
    int stdoutFd = devNull;
    std::string output = fifo;
    if (c.waits == Waits::kOnAStalledFifo) {
        reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ShrinkPipe(reader);
    } else if (c.waits == Waits::kOnAStalledStdout) {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        reader = ends[0];
        stdoutFd = ends[1];
        ShrinkPipe(reader);
        output = "/dev/stdout";
    }
    const pid_t pid = StartExporter({"--list", "-o", output}, {{0, devNull}, {1, stdoutFd}, {2, devNull}});
    const ReapedAtExit reaped(pid);
    if (stdoutFd != devNull) ::close(stdoutFd);
    ASSERT_TRUE(WaitUntilAsleep(pid)) << "it never waited";

    ::kill(pid, c.signal);
    const std::optional<int> status = WaitAtMost(pid, 1s);
    ASSERT_TRUE(status) << "still running a second after the signal";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << *status;
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"pipe"});
    if (reader >= 0) ::close(reader);
    ::close(devNull);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedWrite,
    ::testing::Values(BlockedCase{"FifoWithoutAReaderBySigint", Waits::kForAReader, SIGINT},
                      BlockedCase{"FifoWithoutAReaderBySigterm", Waits::kForAReader, SIGTERM},
                      BlockedCase{"FifoWithoutAReaderBySighup", Waits::kForAReader, SIGHUP},
                      BlockedCase{"StalledFifoBySigterm", Waits::kOnAStalledFifo, SIGTERM},
                      BlockedCase{"StalledStandardOutputBySigint", Waits::kOnAStalledStdout, SIGINT}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

bool IsTemporary(const std::string& name) { return name.starts_with(".molvana-"); }

std::set<std::string> Temporaries(const TempFolder& folder) {
    std::set<std::string> names;
    for (const std::string& name : folder.Files())
        if (IsTemporary(name)) names.insert(name);
    return names;
}

// Waits until --all has at least `count` temporaries in the folder, that
// is, until it is well under way; false if it ended first.
bool WaitForTemporaries(pid_t pid, const TempFolder& folder, size_t count) {
    int status = 0;
    while (Temporaries(folder).size() < count)
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
    return true;
}

// Every compound's file whole in the folder, and nothing else.
void ExpectEveryFileWhole(const TempFolder& folder) {
    const std::vector<std::string> files = folder.Files();
    ASSERT_EQ(files.size(), kCompounds);
    for (size_t row = 0; row < kCompounds; ++row) {
        std::ifstream in(folder / files[row], std::ios::binary);
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(svg, PaneSvg(Compounds()[row].formula)) << files[row];
    }
}

class AllUnderAnIgnoredSignal : public ::testing::TestWithParam<int> {};

TEST_P(AllUnderAnIgnoredSignal, WritesEveryFile) {
    const int sig = GetParam();
    TempFolder folder;
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = StartExporter({"--all", folder.path().string()}, {{0, devNull}, {1, devNull}, {2, devNull}}, {sig});
    const ReapedAtExit reaped(pid);
    ASSERT_TRUE(WaitForTemporaries(pid, folder, 1)) << "ended before its first file";
    // Held still, so that the signal surely arrives while it has files
    // left to write.
    ASSERT_TRUE(HoldStill(pid));
    ::kill(pid, sig);
    ::kill(pid, SIGCONT);
    const std::optional<int> status = WaitAtMost(pid, 60s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    ExpectEveryFileWhole(folder);
    ::close(devNull);
}

INSTANTIATE_TEST_SUITE_P(Signals, AllUnderAnIgnoredSignal, ::testing::Values(SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGHUP ? "Sighup" : "Sigint");
                         });

// A signal that arrives once the writer has taken the last file stops
// nothing: --all ends as the success it is, not killed by the signal, with
// every file in place. Run in a child of its own, as the signal's default
// action would end the test program.
TEST(AllLateSignalDeathTest, AfterTheLastFileIsTakenTheRunIsASuccess) {
    TempFolder folder;
    EXPECT_EXIT(
        {
            ::signal(SIGINT, SIG_DFL);
            size_t drawn = 0;
            const PictureMaker draw = [&drawn](const PictureRequest& request) {
                const bool last = ++drawn == kCompounds;
                // An SVG job runs on the writer when it takes the file,
                // after it last looked for a signal.
                return PictureJob([formula = request.upper, last] {
                    if (last) ::kill(::getpid(), SIGINT);
                    return PaneSvg(formula);
                });
            };
            std::ostringstream progress;
            ExportAll(folder.path().string(), Format::kSvg, 1, draw, false, progress);
            std::_Exit(kExitOk);
        },
        ::testing::ExitedWithCode(kExitOk), "");
    ExpectEveryFileWhole(folder);
    EXPECT_TRUE(Temporaries(folder).empty());
}

// A signal that does not end the program (here it has a handler) still
// stops --all early, which is then no success.
TEST(AllStoppedBySignal, ThatDoesNotEndTheProgramSaysHowManyFilesWereWritten) {
    TempFolder folder;
    struct sigaction handler {}, saved{};
    handler.sa_handler = [](int) {};
    ASSERT_EQ(::sigaction(SIGHUP, &handler, &saved), 0);
    DrawEnvironment env;
    int drawn = 0;
    env.drawPicture = PngsBy([&drawn](std::string_view formula) {
        if (++drawn == 3) ::kill(::getpid(), SIGHUP);
        return "PNG:" + std::string(formula);
    });
    std::ostringstream out, err;
    const int status = RunDrawCommand({"--all", folder.path().string(), "--format", "png"}, out, err, env);
    ::sigaction(SIGHUP, &saved, nullptr);

    EXPECT_EQ(status, 1);
    const std::vector<std::string> files = folder.Files();
    EXPECT_LT(files.size(), kCompounds);
    EXPECT_EQ(err.str(), "molvana-draw: interrupted by a signal (stopped; " + std::to_string(files.size()) +
                             " of " + std::to_string(kCompounds) + " files written)\n");
    EXPECT_TRUE(Temporaries(folder).empty());
}

// A run killed midway leaves its temporaries; the next --all into the
// folder removes them, but not those of a run that is still at work (here
// held still), which then finishes as if nothing had happened. The one
// file the live run may have been making when it was held, not yet locked,
// may go too: the live run then makes it anew.
TEST(AllLeftovers, OfADeadRunAreRemovedThoseOfALiveRunStay) {
    TempFolder folder;
    const std::string dir = folder.path().string();
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const std::vector<ChildDescriptor> quiet{{0, devNull}, {1, devNull}, {2, devNull}};

    const pid_t live = StartExporter({"--all", dir}, quiet);
    const ReapedAtExit liveReaped(live);
    ASSERT_TRUE(WaitForTemporaries(live, folder, 1));
    ASSERT_TRUE(HoldStill(live));
    const std::set<std::string> ofTheLive = Temporaries(folder);

    const pid_t dead = StartExporter({"--all", dir}, quiet);
    const ReapedAtExit deadReaped(dead);
    ASSERT_TRUE(WaitForTemporaries(dead, folder, ofTheLive.size() + 20));
    ASSERT_EQ(::kill(dead, SIGKILL), 0);
    ASSERT_TRUE(WaitAtMost(dead, 10s));
    std::set<std::string> ofTheDead;
    for (const std::string& name : Temporaries(folder))
        if (!ofTheLive.contains(name)) ofTheDead.insert(name);
    ASSERT_GE(ofTheDead.size(), 20u);

    const std::optional<int> next = WaitAtMost(StartExporter({"--all", dir}, quiet), 60s);
    ASSERT_TRUE(next);
    EXPECT_TRUE(WIFEXITED(*next) && WEXITSTATUS(*next) == 0);
    size_t liveLeft = 0;
    for (const std::string& name : Temporaries(folder)) {
        EXPECT_TRUE(ofTheLive.contains(name)) << name << " of the dead run is still there";
        liveLeft += ofTheLive.contains(name) ? 1 : 0;
    }
    EXPECT_GE(liveLeft + 1, ofTheLive.size()) << "the live run's temporaries were removed";

    ASSERT_EQ(::kill(live, SIGCONT), 0);
    const std::optional<int> finished = WaitAtMost(live, 60s);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(WIFEXITED(*finished) && WEXITSTATUS(*finished) == 0);
    ExpectEveryFileWhole(folder);
    ::close(devNull);
}

}  // namespace
}  // namespace molvana::test
