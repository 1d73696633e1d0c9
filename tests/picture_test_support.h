// Shared by the tests of the window's and the exporter's pictures: the
// output of the PDF tools, and the soft edges of smoothed strokes.
#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace molvana::testing {

// Standard output of a poppler tool (pdftotext, pdfinfo) run on a file.
inline QString PdfTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString& path) { return PdfTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}); }

inline int PdfPages(const QString& path) {
    const QString info = PdfTool(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// Pixels whose colour is neither white nor the pure colours the window
// draws with (blue strokes): the soft edges of smoothed strokes.
inline int SoftBluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() == 255 && c.red() == c.green() && c.red() > 0 && c.red() < 255) ++count;
        }
    return count;
}

}  // namespace molvana::testing
