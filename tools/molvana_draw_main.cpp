// molvana-draw: structural formulas of the catalogue or of any formula
// string as SVG, PNG or PDF files.
#include <malloc.h>
#include <unistd.h>

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/draw_command.h"
#include "export/messages.h"

namespace {

// Qt's remarks about the environment (such as a missing runtime folder) say
// nothing the exporter's user can act on and would mix with its own
// messages; only Qt's errors still reach standard error.
QtMessageHandler qtDefaultHandler = nullptr;
bool startingQt = false;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt ends the program when it cannot start its platform; the exporter
    // says why and ends with its status for a picture it could not make,
    // before anything has been written.
    if (type == QtFatalMsg && startingQt) {
        const molvana::Error failure = molvana::OutputError(
            molvana::MessageId::kPngNoOffscreenPlatform,
            {message.trimmed().toStdString()});
        std::cerr << "molvana-draw: " << molvana::ErrorText(failure) << "\n";
        std::_Exit(molvana::kExitOutputFailed);
    }
    if (type == QtCriticalMsg || type == QtFatalMsg) qtDefaultHandler(type, context, message);
}

// Fonts and painting need a graphical application. It is made on Qt's
// offscreen platform, so that no display is needed, and only once a PNG
// picture is asked for: SVG and the listing do without its start-up.
class OffscreenApplication {
public:
    OffscreenApplication(int argc, char** argv) : argv0_(argc > 0 ? argv[0] : "molvana-draw") {}

    void Ensure() {
        if (application_) return;
        qtDefaultHandler = qInstallMessageHandler(QuietQtMessages);
        args_ = {argv0_.data(), platformOption_.data(), platform_.data(), nullptr};
        startingQt = true;
        application_ = std::make_unique<QGuiApplication>(argc_, args_.data());
        startingQt = false;
    }

private:
    std::string argv0_;
    std::string platformOption_ = "-platform";
    std::string platform_ = "offscreen";
    std::vector<char*> args_;
    int argc_ = 3;
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace

int main(int argc, char** argv) {
    // --all makes the same few large buffers (the pane's image, its palette
    // rows, the deflated data) for every picture; kept in the heap when
    // freed, they are reused instead of mapped afresh and faulted in page
    // by page each time.
    ::mallopt(M_MMAP_THRESHOLD, 16 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Messages in the user's language, chosen by the locale's name; the
    // system's reasons (such as "No space left on device") follow them.
    molvana::ChooseMessageLanguage(molvana::MessageLocaleFromEnvironment());
    OffscreenApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    molvana::DrawEnvironment env;
    env.stdoutIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    env.stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
    env.startGraphics = [&application] { application.Ensure(); };
    const int status = molvana::RunDrawCommand(args, std::cout, std::cerr, env);
    std::cout.flush();
    if (!std::cout && status == molvana::kExitOk) {
        std::cerr << "molvana-draw: "
                  << molvana::ErrorText(molvana::OutputError(molvana::MessageId::kCannotWriteStandardOutput))
                  << "\n";
        return molvana::kExitOutputFailed;
    }
    return status;
}
