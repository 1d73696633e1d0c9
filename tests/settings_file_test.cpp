// A settings file that is no regular file: a FIFO, a socket, a device, or a
// link to one counts as none. The window comes up at once without the
// Steckbrief, turns it on all the same, names the file once on standard
// error, and leaves what stands there as it was.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/fact_sheet.h"
#include "app/settings.h"
#include "child_process.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

using namespace std::chrono_literals;

// What stands at a path, the path itself not followed.
struct Entry {
    mode_t mode;
    ino_t inode;
    dev_t device;      // for a device: which one
    std::string link;  // for a link: where it leads
    bool operator==(const Entry&) const = default;
};

std::optional<Entry> EntryAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0) return std::nullopt;
    Entry entry{info.st_mode, info.st_ino, info.st_rdev, {}};
    if (S_ISLNK(info.st_mode)) entry.link = QFile::symLinkTarget(path).toStdString();
    return entry;
}

// Qt's warnings while it lives.
class WarningRecorder {
public:
    WarningRecorder() : previous_(qInstallMessageHandler(Record)) { Current() = this; }
    ~WarningRecorder() {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    QStringList warnings;

private:
    static WarningRecorder*& Current() {
        static WarningRecorder* current = nullptr;
        return current;
    }
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg && Current() != nullptr) Current()->warnings << message;
    }

    QtMessageHandler previous_;
};

bool MakeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket's file stays
    return bound;
}

// A device node of the same kind as /dev/null (1, 3) or /dev/full (1, 7),
// so that nothing the test does can reach the machine's own.
bool MakeDeviceCopy(const QString& path, unsigned minor) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

QString Expected(const QString& path) {
    return QStringLiteral("molvana: %1 is not a regular file; the settings are neither read from it nor kept in it")
        .arg(path);
}

TEST(SettingsFile, ThatIsNoRegularFileCountsAsNoneIsNamedOnceAndStaysAsItWas) {
    struct Case {
        const char* what;
        bool needsRoot;  // to make a device node
        std::function<bool(const QString& settingsFile, const QDir& beside)> make;
    };
    const Case cases[] = {
        {"a FIFO", false, [](const QString& file, const QDir&) { return MakeFifo(file); }},
        {"a link to a FIFO", false,
         [](const QString& file, const QDir& beside) {
             return MakeFifo(beside.filePath(QStringLiteral("pipe"))) &&
                    QFile::link(beside.filePath(QStringLiteral("pipe")), file);
         }},
        {"a socket", false, [](const QString& file, const QDir&) { return MakeSocket(file); }},
        {"a device", true, [](const QString& file, const QDir&) { return MakeDeviceCopy(file, 7); }},
        {"a link to a device", true,
         [](const QString& file, const QDir& beside) {
             return MakeDeviceCopy(beside.filePath(QStringLiteral("null")), 3) &&
                    QFile::link(beside.filePath(QStringLiteral("null")), file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;
        const TemporarySettings settings;
        const QDir folder(settings.Folder());
        ASSERT_TRUE(folder.mkdir(QStringLiteral("molvana")));
        const QString file = SettingsFilePath();
        ASSERT_TRUE(c.make(file, folder));
        const std::optional<Entry> before = EntryAt(file);
        ASSERT_TRUE(before.has_value());

        const WarningRecorder recorder;
        {
            WindowFixture fixture;
            fixture.ShowAndWait();
            FactSheet& facts = *fixture.form().FactSheetSwitch();
            EXPECT_FALSE(facts.Shown());
            facts.SetShown(true);
            EXPECT_TRUE(facts.Shown());
            facts.SetShown(false);
            facts.SetShown(true);
            EXPECT_TRUE(fixture.errors.empty());
        }
        WindowFixture next;
        next.ShowAndWait();
        EXPECT_FALSE(next.form().FactSheetSwitch()->Shown());

        EXPECT_EQ(EntryAt(file), before);
        EXPECT_EQ(recorder.warnings, QStringList{Expected(file)});
        // Nothing beside it either: no lock, no temporary file.
        EXPECT_EQ(QDir(folder.filePath(QStringLiteral("molvana")))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("molvana.conf")});
    }
}

// The display number an Xvfb started with -displayfd 1 writes into `fd`
// once it takes connections; none when it does not within the time.
std::optional<int> DisplayNumber(int fd, std::chrono::seconds within) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + within;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        text.append(buffer, static_cast<size_t>(n));
    }
    return std::stoi(text);
}

// Ends a child when the test is done with it, however the test ends.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Running() const {
        int status = 0;
        return ::waitpid(pid_, &status, WNOHANG) == 0;
    }

private:
    pid_t pid_;
};

// The program as a user starts it, on a display of its own, with a FIFO
// that nobody writes to as its settings file: its window is on the screen
// within seconds.
TEST(SettingsFile, TheProgramComesUpWithAFifoForItsSettings) {
    const test::TempFolder config, runtime, capture;
    std::filesystem::create_directory(config / "molvana");
    const std::string fifo = (config / "molvana" / "molvana.conf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const Child server(test::StartChild("/usr/bin/Xvfb",
                                        {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                                        {ends[1], ""}, {-1, "/dev/null"}));
    ::close(ends[1]);
    const std::optional<int> display = DisplayNumber(ends[0], 30s);
    ::close(ends[0]);
    ASSERT_TRUE(display.has_value()) << "Xvfb did not start";
    const std::string displayVariable = "DISPLAY=:" + std::to_string(*display);

    const std::vector<std::string> environment{displayVariable,
                                               "QT_QPA_PLATFORM=xcb",
                                               "HOME=" + config.path().string(),
                                               "XDG_CONFIG_HOME=" + config.path().string(),
                                               "XDG_RUNTIME_DIR=" + runtime.path().string(),
                                               "PATH=/usr/bin:/bin"};
    const std::string errors = (capture / "err").string();
    const Child program(test::StartChild(MOLVANA_EXE, {}, {-1, "/dev/null"}, {-1, errors}, &environment));

    const std::vector<std::string> searchEnvironment{displayVariable};
    bool shown = false;
    for (const auto end = std::chrono::steady_clock::now() + 15s; !shown && std::chrono::steady_clock::now() < end;) {
        const test::ChildEnd search = test::RunChild(
            "/usr/bin/xdotool", {"search", "--onlyvisible", "--name", "^Molvana$"}, std::nullopt, &searchEnvironment);
        shown = search.status == 0 && !search.out.empty();
        if (!shown) std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(shown) << "no window within 15 seconds";
    EXPECT_TRUE(program.Running());

    struct stat info;
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    std::ifstream in(errors);
    const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string warning = Expected(QString::fromStdString(fifo)).toStdString();
    EXPECT_NE(said.find(warning), std::string::npos) << said;
    EXPECT_EQ(said.find(warning), said.rfind(warning)) << said;
}

}  // namespace
}  // namespace molvana::testing
