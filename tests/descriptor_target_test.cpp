// Output names that stand for a descriptor the exporter was started with
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) and "-o -": the
// picture goes through that descriptor as it is, a pipe stays a pipe, a
// file opened for appending is appended to, and what the shell wrote
// before and after stays in place.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "core/scene/svg_pictures.h"
#include "exporter_process.h"
#include "temp_folder.h"

namespace molvana::test {
namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    return text;
}

enum class Stream {
    kPipe,          // read by the test as it comes
    kAppendedFile,  // "header\n" in it, opened for appending, as by ">> log"
    kSharedFile,    // opened for writing, "BEFORE\n" and "AFTER\n" written through the same descriptor around the run,
                    // as by "{ echo BEFORE; molvana-draw ...; echo AFTER; } > f"
};

struct StreamCase {
    const char* name;
    const char* output;  // the value of -o
    int childFd;         // the exporter's descriptor the stream is given as
    Stream stream;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class DescriptorTarget : public ::testing::TestWithParam<StreamCase> {};

TEST_P(DescriptorTarget, IsWrittenThroughAsItIs) {
    const StreamCase& c = GetParam();
    TempFolder folder;
    const std::string methane = PaneSvg("CH4");
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const int errFd = ::open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    int streamFd = -1;
    int pipeReader = -1;
    std::string expected;
    if (c.stream == Stream::kPipe) {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        pipeReader = ends[0];
        streamFd = ends[1];
        expected = methane;
    } else if (c.stream == Stream::kAppendedFile) {
        std::ofstream(folder / "log") << "header\n";
        streamFd = ::open((folder / "log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        expected = "header\n" + methane;
    } else {
        streamFd = ::open((folder / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_EQ(::write(streamFd, "BEFORE\n", 7), 7);
        expected = "BEFORE\n" + methane + "AFTER\n";
    }
    ASSERT_GE(streamFd, 0);

    const int stdoutFd = c.childFd == 1 ? streamFd : devNull;
    const int stderrFd = c.childFd == 2 ? streamFd : errFd;
    std::vector<ChildDescriptor> descriptors{{0, devNull}, {1, stdoutFd}, {2, stderrFd}};
    if (c.childFd == 3) descriptors.push_back({3, streamFd});
    const pid_t pid = StartExporter({"--formula", "CH4", "-o", c.output}, descriptors);
    std::future<std::string> piped;
    if (pipeReader >= 0) {
        ::close(streamFd);
        piped = std::async(std::launch::async, ReadToEnd, pipeReader);
    }
    const std::optional<int> status = WaitAtMost(pid, 30s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << ReadFile(folder / "stderr");
    if (pipeReader >= 0) {
        EXPECT_EQ(piped.get(), expected);
        ::close(pipeReader);
    } else {
        if (c.stream == Stream::kSharedFile) {
            ASSERT_EQ(::write(streamFd, "AFTER\n", 6), 6);
        }
        ::close(streamFd);
        EXPECT_EQ(ReadFile(folder / "log"), expected);
    }
    EXPECT_EQ(ReadFile(folder / "stderr"), "");
    ::close(devNull);
    ::close(errFd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptorTarget,
    ::testing::Values(StreamCase{"StdoutOnAPipe", "/dev/stdout", 1, Stream::kPipe},
                      StreamCase{"StdoutAppendedToAFile", "/dev/stdout", 1, Stream::kAppendedFile},
                      StreamCase{"StdoutBetweenTheShellsOutput", "/dev/stdout", 1, Stream::kSharedFile},
                      StreamCase{"DashOnAPipe", "-", 1, Stream::kPipe},
                      StreamCase{"DashAppendedToAFile", "-", 1, Stream::kAppendedFile},
                      StreamCase{"StderrOnAPipe", "/dev/stderr", 2, Stream::kPipe},
                      StreamCase{"FdThreeOnAPipe", "/dev/fd/3", 3, Stream::kPipe},
                      StreamCase{"FdThreeAppendedToAFile", "/dev/fd/3", 3, Stream::kAppendedFile},
                      StreamCase{"ProcSelfFdBetweenTheShellsOutput", "/proc/self/fd/1", 1, Stream::kSharedFile}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST(DescriptorTarget, ADescriptorThatTakesNoWritesIsAnOutputFailure) {
    TempFolder folder;
    const int readOnly = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int errFd = ::open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    struct Case {
        const char* output;
        const char* format;
        const char* message;
    };
    const Case cases[] = {
        {"/dev/fd/7", "svg", "molvana-draw: cannot write \"/dev/fd/7\": Bad file descriptor\n"},  // not open
        {"/dev/stdin", "svg", "molvana-draw: cannot write \"/dev/stdin\": Bad file descriptor\n"},  // open for reading
        // Not open when the exporter starts; Qt, started for the PNG,
        // would open its own descriptor there.
        {"/dev/fd/3", "png", "molvana-draw: cannot write \"/dev/fd/3\": Bad file descriptor\n"},
        {"/dev/fd/4", "pdf", "molvana-draw: cannot write \"/dev/fd/4\": Bad file descriptor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        ASSERT_EQ(::ftruncate(errFd, 0), 0);
        const pid_t pid = StartExporter({"--formula", "CH4", "--format", c.format, "-o", c.output},
                                        {{0, readOnly}, {1, readOnly}, {2, errFd}});
        const std::optional<int> status = WaitAtMost(pid, 30s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << c.output;
        EXPECT_EQ(ReadFile(folder / "stderr"), c.message);
    }
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"stderr"});
    ::close(readOnly);
    ::close(errFd);
}

}  // namespace
}  // namespace molvana::test
