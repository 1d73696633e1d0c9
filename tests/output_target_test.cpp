// What the exporter does with whatever stands at its output path: a FIFO or
// a device is written directly and stays what it is, a replaced file keeps
// its permissions, a link is written through, and any legal file name
// works. Devices are made with mknod in a temporary folder (as root only),
// never the system's own.
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/scene/svg_pictures.h"
#include "tools/draw_command.h"
#include "temp_folder.h"

// Runs the draw command inside the test process against one path in a temporary folder and
// compares what stands there afterwards. Each table case prepares the path, has the methane
// picture written to it, then compares the exit status, the error text, the state of the path and
// the folder's whole listing. The expected picture comes from PaneSvg, so no stored SVG has to be
// kept up to date. The FIFO test stands outside the table because it needs a reader running while
// the command writes.
extern char** environ;

namespace molvana::test {
namespace {

namespace fs = std::filesystem;

// Reads to end of file, so on a FIFO it blocks until a writer has opened and closed the other end.
// A file that can't be opened gives an empty string, which then fails the comparison with the
// picture.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int status;
    std::string err;
};

Outcome WriteMethane(const fs::path& target) {
    std::ostringstream out, err;
    const int status = RunDrawCommand({"--formula", "CH4", "-o", target.string()}, out, err);
    return {status, err.str()};
}

// Built on the first call and kept, so the comparisons share one rendering.
const std::string& Methane() {
    static const std::string svg = PaneSvg("CH4");
    return svg;
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `target` and `message` are plain pointers: what they point to must outlive the table, and
// `message` must not be null because it is passed to std::string::find. `prepare` and `check` may
// be empty.
struct TargetCase {
    const char* name;
    const char* target;  // in the folder
    bool needsRoot;
    std::function<void(const TempFolder&)> prepare;
    int status;
    const char* message;  // part of the error, if any
    std::function<void(const TempFolder&)> check;
    std::vector<std::string> namesAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

// symlink_status doesn't follow links, so a link to a device doesn't count as the device itself.
bool IsCharDevice(const fs::path& path) { return fs::is_character_file(fs::symlink_status(path)); }

// Major number 1 holds Linux's memory devices, where minor 3 is the null device and 7 the full
// one. A failed ASSERT returns only from this helper; the test body goes on.
void MakeDevice(const fs::path& path, unsigned minor) {
    ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0) << path;
}

class OutputTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(OutputTarget, IsWrittenAsACarefulToolWould) {
    const TargetCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "making a device needs root";
    TempFolder folder;
    if (c.prepare) c.prepare(folder);
    const Outcome outcome = WriteMethane(folder / c.target);
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    if (c.check) c.check(folder);
    // The exact listing also catches a temporary file left behind, after a failure as well as a
    // success. The order counts: `namesAfter` must follow the order in which Files() gives the
    // names.
    EXPECT_EQ(folder.Files(), c.namesAfter);
}

// 251 + 4 = 255 bytes, the usual Linux limit for one name, so a temporary name made by adding to
// this one would be too long. It lives at namespace scope because the table keeps its c_str()
// pointer.
const std::string kLongestName = std::string(251, 'n') + ".svg";  // 255 bytes

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputTarget,
    ::testing::Values(
        TargetCase{"NullDevice", "null", true, [](const TempFolder& f) { MakeDevice(f / "null", 3); }, 0, "",
                   [](const TempFolder& f) { EXPECT_TRUE(IsCharDevice(f / "null")); }, {"null"}},
        TargetCase{"FullDevice", "full", true, [](const TempFolder& f) { MakeDevice(f / "full", 7); }, 1,
                   "No space left on device", [](const TempFolder& f) { EXPECT_TRUE(IsCharDevice(f / "full")); },
                   {"full"}},
        TargetCase{"Socket", "socket", false,
                   [](const TempFolder& f) {
                       const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                       sockaddr_un address{};
                       address.sun_family = AF_UNIX;
                       const std::string path = (f / "socket").string();
                       // Strictly less, so that a zero byte remains after the path: copy() writes
                       // no terminator, and the one in place comes from the `{}` initialiser.
                       ASSERT_LT(path.size(), sizeof address.sun_path);
                       path.copy(address.sun_path, path.size());
                       // bind() creates the socket's entry in the folder, and closing the
                       // descriptor doesn't remove it. Opening such an entry as a file fails with
                       // ENXIO, whose text the case expects.
                       ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                       ::close(fd);
                   },
                   1, "No such device or address",
                   [](const TempFolder& f) { EXPECT_TRUE(fs::is_socket(f / "socket")); }, {"socket"}},
        TargetCase{"PrivateFile", "private.svg", false,
                   [](const TempFolder& f) {
                       std::ofstream(f / "private.svg") << "old";
                       // 0600 differs from the 0644 a new file gets under the common umask 022, so
                       // lost permissions would show.
                       fs::permissions(f / "private.svg", fs::perms::owner_read | fs::perms::owner_write);
                   },
                   0, "",
                   [](const TempFolder& f) {
                       EXPECT_EQ(ReadFile(f / "private.svg"), Methane());
                       EXPECT_EQ(fs::status(f / "private.svg").permissions(),
                                 fs::perms::owner_read | fs::perms::owner_write);
                   },
                   {"private.svg"}},
        TargetCase{"ExecutableFile", "shared.svg", false,
                   [](const TempFolder& f) {
                       std::ofstream(f / "shared.svg") << "old";
                       // Files are normally created without execute bits, so a replacement has
                       // these only if they are carried over.
                       fs::permissions(f / "shared.svg", fs::perms::all);
                   },
                   0, "",
                   [](const TempFolder& f) { EXPECT_EQ(fs::status(f / "shared.svg").permissions(), fs::perms::all); },
                   {"shared.svg"}},
        TargetCase{"Link", "link.svg", false,
                   [](const TempFolder& f) {
                       std::ofstream(f / "real.svg") << "old";
                       // The link's text is relative and counts from the link's own folder, not
                       // from the working directory of the test.
                       fs::create_symlink("real.svg", f / "link.svg");
                   },
                   0, "",
                   [](const TempFolder& f) {
                       EXPECT_TRUE(fs::is_symlink(f / "link.svg"));
                       EXPECT_EQ(ReadFile(f / "real.svg"), Methane());
                   },
                   {"link.svg", "real.svg"}},
        TargetCase{"LinkToALinkToANewFile", "link.svg", false,
                   [](const TempFolder& f) {
                       fs::create_symlink("middle.svg", f / "link.svg");
                       // An absolute link after a relative one, ending at a file that doesn't
                       // exist yet: resolving the chain must cope with both forms and with a
                       // missing end.
                       fs::create_symlink(f / "new.svg", f / "middle.svg");
                   },
                   0, "", [](const TempFolder& f) { EXPECT_EQ(ReadFile(f / "new.svg"), Methane()); },
                   {"link.svg", "middle.svg", "new.svg"}},
        TargetCase{"LinkLoop", "loop.svg", false,
                   [](const TempFolder& f) { fs::create_symlink("loop.svg", f / "loop.svg"); }, 1,
                   "Too many levels of symbolic links", nullptr, {"loop.svg"}},
        TargetCase{"LongestLegalName", kLongestName.c_str(), false, nullptr, 0, "",
                   [](const TempFolder& f) { EXPECT_EQ(ReadFile(f / kLongestName), Methane()); }, {kLongestName}}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST(OutputFile, NameTooLongIsRefused) {
    TempFolder folder;
    // 252 + 4 = 256 bytes, one more than the longest name accepted above.
    const Outcome outcome = WriteMethane(folder / (std::string(252, 'n') + ".svg"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("File name too long"), std::string::npos) << outcome.err;
    EXPECT_TRUE(folder.Files().empty());
}

TEST(OutputFile, FifoReaderGetsThePicture) {
    TempFolder folder;
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing normally waits for a reader, so the reader needs its own thread.
    // Without launch::async it could be deferred until get(), and WriteMethane would wait for it
    // forever.
    auto reader = std::async(std::launch::async, [&] { return ReadFile(fifo); });
    const Outcome outcome = WriteMethane(fifo);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // get() returns only once the writer has closed the FIFO, since that is the end of file
    // ReadFile waits for.
    EXPECT_EQ(reader.get(), Methane());
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace molvana::test
