// A picture that cannot be saved or printed into a file: the window says
// in German which file and why, and leaves nothing behind, not even an
// empty or partial file; a pipe, device or socket is refused, never waited
// on, and so is a name for the window's own output.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "picture_window.h"

namespace molvana::testing {
namespace {

enum class Into { kSave, kPrint };

// While it lives, files may grow to `bytes` only: a write past that fails
// midway (EFBIG) as on a full disk (ENOSPC), which a test cannot make.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Past the limit the system also sends SIGXFSZ, which would end
        // the test program.
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

class PictureFailure : public PictureWindow {
protected:
    // Saves or prints into `path`; the one error the window showed.
    std::string ErrorOf(Into into, const QString& path) {
        fixture.errors.clear();
        if (into == Into::kSave) {
            answerFileName = path;
            menu().SaveAction()->trigger();
        } else {
            printTo = path;
            menu().PrintAction()->trigger();
        }
        if (fixture.errors.size() != 1) {
            ADD_FAILURE() << fixture.errors.size() << " errors shown";
            return {};
        }
        EXPECT_EQ(fixture.errors[0].caption, "Molvana");
        return fixture.errors[0].text;
    }

    static std::string Expected(Into into, const QString& path, const char* reason) {
        const QString message = into == Into::kSave
                                    ? QStringLiteral("Das Bild konnte nicht als \u201E%1\u201C gespeichert werden: %2.")
                                    : QStringLiteral("Das Bild konnte nicht in die Datei \u201E%1\u201C gedruckt werden: %2.");
        return message.arg(path, QString::fromUtf8(reason)).toStdString();
    }

    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
};

TEST_F(PictureFailure, AFileThatCannotBeWrittenShowsWhyInGermanAndLeavesNothing) {
    QDir(dir.path()).mkdir(QStringLiteral("ordner.png"));
    const QByteArray fifo = QFile::encodeName(InDir("pipe.png"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // A reader that never reads: should the FIFO be written to after all,
    // the test fails instead of waiting for good.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), InDir("geraet.png")));
    struct Failure {
        QString path;
        const char* reason;
    };
    const char* special = "dort steht keine gew\u00f6hnliche Datei, sondern eine Pipe, ein Ger\u00e4t oder ein Socket";
    const Failure failures[] = {
        {InDir("fehlt/bild.png"), "der Ordner existiert nicht"},
        {InDir("ordner.png"), "an dieser Stelle steht ein Ordner"},
        {InDir("pipe.png"), special},
        {InDir("geraet.png"), special},
        {QStringLiteral("/proc/version.png"), "in diesem Ordner lassen sich keine Dateien anlegen"},
    };
    for (const Into into : {Into::kSave, Into::kPrint})
        for (const Failure& failure : failures) {
            SCOPED_TRACE((into == Into::kSave ? "save " : "print ") + failure.path.toStdString());
            EXPECT_EQ(ErrorOf(into, failure.path), Expected(into, failure.path, failure.reason));
        }
    EXPECT_EQ(ErrorOf(Into::kSave, InDir("bild.gif")),
              Expected(Into::kSave, InDir("bild.gif"), "nur PNG, SVG und PDF sind m\u00f6glich"));

    EXPECT_EQ(Entries(),
              (QStringList{QStringLiteral("geraet.png"), QStringLiteral("ordner.png"), QStringLiteral("pipe.png")}));
    EXPECT_TRUE(QDir(InDir("ordner.png")).isEmpty());
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO got part of a picture";
    ::close(reader);
}

// The window's standard output sent into a file while it lives, as when the
// window was started with "> log".
class StandardOutputIntoFile {
public:
    explicit StandardOutputIntoFile(const QString& path)
        : saved_(::dup(STDOUT_FILENO)),
          file_(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
        std::fflush(stdout);
        ::dup2(file_, STDOUT_FILENO);
    }
    ~StandardOutputIntoFile() {
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        ::close(file_);
    }
    StandardOutputIntoFile(const StandardOutputIntoFile&) = delete;
    StandardOutputIntoFile& operator=(const StandardOutputIntoFile&) = delete;

private:
    int saved_;
    int file_;
};

// A name for one of the window's own descriptors, itself or behind a link,
// is no file the user chose: refused, even where standard output is a
// regular file that could take the picture.
TEST_F(PictureFailure, ANameForTheWindowsOwnOutputIsRefused) {
    // A name of its own has no extension, which is refused first.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdout"), InDir("ausgabe.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/fd/1"), InDir("fd.pdf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/fd/1"), InDir("kette.svg")));
    const QString log = InDir("log");
    const QString paths[] = {InDir("ausgabe.png"), InDir("fd.pdf"), InDir("kette.svg")};
    std::vector<std::string> shown;
    {
        const StandardOutputIntoFile redirected(log);
        for (const Into into : {Into::kSave, Into::kPrint})
            for (const QString& path : paths) shown.push_back(ErrorOf(into, path));
    }
    size_t i = 0;
    for (const Into into : {Into::kSave, Into::kPrint})
        for (const QString& path : paths)
            EXPECT_EQ(shown[i++], Expected(into, path,
                                           "der Name steht f\u00fcr eine Ausgabe des Programms selbst, nicht f\u00fcr "
                                           "eine Datei"));
    EXPECT_EQ(QFileInfo(log).size(), 0) << "the picture went into standard output";
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("ausgabe.png"), QStringLiteral("fd.pdf"),
                                      QStringLiteral("kette.svg"), QStringLiteral("log")}));
}

// On a full disk the reason is "der Datentr\u00e4ger ist voll"; a limit on
// the size of files fails the write midway in the same place.
TEST_F(PictureFailure, AWriteThatFailsMidwayShowsWhyAndLeavesNoPartOfTheFile) {
    for (const Into into : {Into::kSave, Into::kPrint}) {
        const QString path = InDir(into == Into::kSave ? "bild.pdf" : "druck.pdf");
        SCOPED_TRACE(path.toStdString());
        std::string shown;
        {
            const FileSizeLimit limit(1000);
            shown = ErrorOf(into, path);
        }
        EXPECT_EQ(shown, Expected(into, path, "die Datei w\u00e4re gr\u00f6\u00dfer, als erlaubt ist"));
    }
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace molvana::testing
