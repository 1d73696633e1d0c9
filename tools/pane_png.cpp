#include "pane_png.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include <stdexcept>

#include "pane_painter.h"
#include "pane_svg.h"
#include "platform/qt_canvas.h"

namespace molvana {

namespace {

// Qt's remarks about the environment (such as a missing runtime folder) say
// nothing the exporter's user can act on and would mix with its own
// messages; only Qt's errors still reach standard error.
QtMessageHandler qtDefaultHandler = nullptr;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qtDefaultHandler(type, context, message);
}

// Fonts and painting need a GUI application; the exporter makes one on Qt's
// offscreen platform the first time it draws a PNG, and keeps it for the
// rest of the process.
void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
            throw std::runtime_error("PNG pictures need a graphical Qt application");
        }
        return;
    }
    static int argc = 3;
    static char program[] = "molvana-draw";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, platformOption, platform, nullptr};
    qtDefaultHandler = qInstallMessageHandler(QuietQtMessages);
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

}  // namespace

std::string PanePng(std::string_view formula) {
    EnsureGuiApplication();
    Bitmap bitmap(kPaneSvgWidth, kPaneSvgHeight);
    PreparePaneCanvas(bitmap.Canvas());
    DrawPane(bitmap.Canvas(), formula, 0, bitmap.Width());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.Image().save(&buffer, "PNG")) throw std::runtime_error("the PNG picture could not be encoded");
    return bytes.toStdString();
}

}  // namespace molvana
