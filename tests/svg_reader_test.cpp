// The exporter's SVG as a real SVG reader draws it: librsvg's rsvg-convert
// must give the same picture as the exporter's PNG, strokes within 1 pixel
// and ending as the window's pen ends them, letters within 2, and no
// transparent pixel.
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "core/scene/svg_canvas.h"
#include "core/scene/svg_pictures.h"
#include "core/text/cp1252.h"
#include "export/picture_bytes.h"
#include "qt/fonts.h"
#include "recording_canvas.h"

namespace molvana::test {
namespace {

// Pixels that carry ink of one kind.
using Mask = std::vector<std::vector<bool>>;

bool IsStroke(QRgb p) { return qBlue(p) - qRed(p) > 128; }
bool IsLetter(QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; }

Mask InkMask(const QImage& image, bool (*isInk)(QRgb)) {
    Mask mask(image.height(), std::vector<bool>(image.width()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) mask[y][x] = isInk(image.pixel(x, y));
    return mask;
}

// How many ink pixels of `from` have no ink pixel of `to` within `reach`
// pixels in either direction.
int StrayPixels(const Mask& from, const Mask& to, int reach) {
    const int height = static_cast<int>(from.size());
    const int width = height ? static_cast<int>(from[0].size()) : 0;
    int stray = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!from[y][x]) continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const int ny = y + dy, nx = x + dx;
                    near = ny >= 0 && ny < height && nx >= 0 && nx < width && to[ny][nx];
                }
            if (!near) ++stray;
        }
    }
    return stray;
}

int CountInk(const Mask& mask) {
    int count = 0;
    for (const auto& row : mask) count += static_cast<int>(std::count(row.begin(), row.end(), true));
    return count;
}

QImage RenderedByLibrsvg(const QTemporaryDir& dir, const std::string& svg) {
    const QString svgPath = dir.filePath(QStringLiteral("picture.svg"));
    const QString pngPath = dir.filePath(QStringLiteral("picture.png"));
    std::ofstream(svgPath.toStdString(), std::ios::binary) << svg;
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), pngPath, svgPath});
    if (!rsvg.waitForFinished(30000) || rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0) {
        ADD_FAILURE() << "rsvg-convert (Debian package librsvg2-bin) did not run: "
                      << rsvg.readAllStandardError().toStdString() << rsvg.errorString().toStdString();
        return {};
    }
    return QImage(pngPath).convertToFormat(QImage::Format_ARGB32);
}

// A compound's pane as the SVG reader draws the exporter's SVG, and as the
// exporter's PNG shows it.
struct PanePictures {
    std::string formula;
    QImage svg;
    QImage png;
};

class DrawnByLibrsvg : public ::testing::TestWithParam<const char*> {
protected:
    PanePictures Pictures() {
        const Compound* compound = FindCompound(Utf8ToCp1252(GetParam()).value_or(""));
        EXPECT_NE(compound, nullptr);
        if (compound == nullptr) return {};
        QTemporaryDir dir;
        EXPECT_TRUE(dir.isValid());
        const std::string png = PictureBytes({compound->formula, {}, Format::kPng, 1, {}});
        return {compound->formula, RenderedByLibrsvg(dir, PaneSvg(compound->formula)),
                QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
                    .convertToFormat(QImage::Format_ARGB32)};
    }
};

TEST_P(DrawnByLibrsvg, MatchesTheExportersPng) {
    const PanePictures pictures = Pictures();
    const QImage& drawn = pictures.svg;
    const QImage& expected = pictures.png;
    ASSERT_FALSE(drawn.isNull());
    ASSERT_EQ(drawn.size(), expected.size());

    int transparent = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) transparent += qAlpha(drawn.pixel(x, y)) != 255;
    EXPECT_EQ(transparent, 0);

    const Mask strokes = InkMask(drawn, IsStroke), expectedStrokes = InkMask(expected, IsStroke);
    const Mask letters = InkMask(drawn, IsLetter), expectedLetters = InkMask(expected, IsLetter);
    ASSERT_GT(CountInk(expectedStrokes), 0);
    ASSERT_GT(CountInk(expectedLetters), 0);
    EXPECT_EQ(StrayPixels(strokes, expectedStrokes, 1), 0) << "strokes drawn where the PNG has none";
    EXPECT_EQ(StrayPixels(expectedStrokes, strokes, 1), 0) << "strokes of the PNG missing";
    EXPECT_EQ(StrayPixels(letters, expectedLetters, 2), 0) << "letter ink where the PNG has none";
    EXPECT_EQ(StrayPixels(expectedLetters, letters, 2), 0) << "letter ink of the PNG missing";
}

// The window's pen ends a line square, half its width beyond the end point;
// the pixel just beyond each end, on the line, has stroke ink in the SVG
// exactly when it has in the PNG (a butt end would leave it white).
TEST_P(DrawnByLibrsvg, EndsEveryLineAsTheWindowsPenDoes) {
    const PanePictures pictures = Pictures();
    ASSERT_FALSE(pictures.svg.isNull());
    ASSERT_EQ(pictures.svg.size(), pictures.png.size());
    RecordingCanvas recording;
    DrawStructure(recording, pictures.formula, kPaneStartX, kPaneBaseLine);
    int ends = 0;
    for (const Call& line : recording.calls) {
        if (line.kind != Call::Kind::Line) continue;
        const QPointF first(line.a, line.b), second(line.c, line.d);
        if (first == second) continue;
        for (const auto& [end, from] : {std::pair{first, second}, std::pair{second, first}}) {
            const QPointF along = (end - from) / std::hypot(end.x() - from.x(), end.y() - from.y());
            const QPointF beyond = end + along * 0.5;
            const QPoint pixel(static_cast<int>(std::floor(beyond.x())), static_cast<int>(std::floor(beyond.y())));
            if (!pictures.png.rect().contains(pixel)) continue;
            ++ends;
            EXPECT_EQ(IsStroke(pictures.svg.pixel(pixel)), IsStroke(pictures.png.pixel(pixel)))
                << line << (end == first ? ", first" : ", second") << " end, pixel " << pixel.x() << ',' << pixel.y();
        }
    }
    EXPECT_GT(ends, 0);
}

// A ring, a carboxyl group, a halogen branch, triple bonds and the longest
// formula string.
INSTANTIATE_TEST_SUITE_P(Compounds, DrawnByLibrsvg,
                         ::testing::Values("Benzen", "Essigsäure", "Bromoform", "2-Butinsäure", "Capillin",
                                           "D-(+)-Allose"));

TEST(SvgLabels, MoveToTheirBaselineByTheAscentOfTheWindowsLabelFont) {
    EXPECT_EQ(kSvgLabelAscent, QFontMetrics(MakeFont(kStandInFontFamily, PointsToPixels(10))).ascent());
}

}  // namespace
}  // namespace molvana::test
