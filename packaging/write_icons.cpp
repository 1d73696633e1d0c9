// Writes the program's star icon into a hicolor icon theme folder, as the
// desktop's menus and docks look for it: scalable/apps/NAME.svg and
// SIZExSIZE/apps/NAME.png for each SIZE. Run at build time on Qt's
// offscreen platform; the pictures are those the window's own icon code draws.
//
//   molvana-write-icons THEME_DIR NAME SIZE...
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <optional>
#include <vector>

#include "app/star_icon.h"

namespace {

constexpr int kLargestSize = 1024;

std::optional<int> ParseSize(const char* text) {
    bool ok = false;
    const int size = QByteArray(text).toInt(&ok);
    if (!ok || size < 1 || size > kLargestSize) return std::nullopt;
    return size;
}

// Writes `bytes` whole to `path` or leaves no file; returns whether it did.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QByteArray> EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

// Qt's remarks about the build machine's environment (such as a missing
// runtime folder) are no concern of the icons; its errors still show.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int Fail(const QString& path) {
    std::fprintf(stderr, "molvana-write-icons: cannot write %s\n", qPrintable(path));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The tool never shows anything, so it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "Usage: molvana-write-icons THEME_DIR NAME SIZE...\n");
        return 2;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    std::vector<int> sizes;
    for (int arg = 3; arg < argc; ++arg) {
        const std::optional<int> size = ParseSize(argv[arg]);
        if (!size) {
            std::fprintf(stderr, "molvana-write-icons: not a size from 1 to %d: %s\n", kLargestSize, argv[arg]);
            return 2;
        }
        sizes.push_back(*size);
    }

    const QString svgPath = themeDir + "/scalable/apps/" + name + ".svg";
    if (!WriteWhole(svgPath, molvana::StarIconSvg())) return Fail(svgPath);
    for (const int size : sizes) {
        const QString pngPath = QString("%1/%2x%2/apps/%3.png").arg(themeDir).arg(size).arg(name);
        const std::optional<QByteArray> png = EncodePng(molvana::StarIconImage(size));
        if (!png || !WriteWhole(pngPath, *png)) return Fail(pngPath);
    }
    return 0;
}
