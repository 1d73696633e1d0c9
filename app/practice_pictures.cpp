/*
 * Renders structures off screen as images for the practice questions. One way draws a full pane or
 * drawing area and trims the white around the ink; the other measures the ink first and draws into
 * a bitmap of just that size, at a chosen scale. CommonScale finds one factor that fits several
 * such sizes into the same room.
 */
#include "app/practice_pictures.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "core/render/structure.h"
#include "core/scene/scene.h"
#include "core/scene/structure_extent.h"
#include "qt/qt_canvas.h"

namespace molvana {

namespace {

constexpr int kFitMargin = 12;

// The image cut to its non-white pixels with kFitMargin around them.
QImage CutToDrawing(const QImage& picture) {
    // In this format each pixel is an opaque QRgb, so comparing with white below is exact.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The bounds start inside out, so the first inked pixel sets all four; a blank image leaves
    // right at -1 and is returned whole.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == white) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return image;
    const QRect drawn =
        QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
    // Copying beyond the image would fill in black pixels, so near an edge the margin is shortened
    // instead.
    return image.copy(drawn.intersected(image.rect()));
}

}  // namespace

QImage PanePicture(std::string_view formula) {
    Bitmap bitmap(kPaneWidth, kPaneHeight);
    DrawSinglePane(bitmap.Canvas(), formula);
    return CutToDrawing(bitmap.Image());
}

QImage QuestionPicture(const quiz::Question& question) {
    if (question.shown.size() == 2) {
        Bitmap bitmap(kDrawingAreaWidth, kDrawingAreaHeight);
        DrawDrawingArea(bitmap.Canvas(), question.shown[0], question.shown[1], kDrawingAreaWidth, kDrawingAreaHeight);
        return CutToDrawing(bitmap.Image());
    }
    if (question.shown.size() == 1) return PanePicture(question.shown[0]);
    // The null image tells ShowQuestion to hide the picture.
    return {};
}

QSize StructureSize(std::string_view formula) {
    const InkBox ink = StructureInk(formula);
    // Fractions are dropped before the margins are added: ink of 100.7 x 40.2 gives 124 x 64.
    return {static_cast<int>(ink.Width()) + 2 * kFitMargin, static_cast<int>(ink.Height()) + 2 * kFitMargin};
}

QImage StructurePicture(std::string_view formula, double scale) {
    const InkBox ink = StructureInk(formula);
    const QSize size = StructureSize(formula);
    // Rounded up so that scaling cuts nothing off: 124 x 64 at 0.76 becomes 95 x 49.
    Bitmap bitmap(static_cast<int>(std::ceil(size.width() * scale)),
                  static_cast<int>(std::ceil(size.height() * scale)));
    QtCanvas& canvas = bitmap.Canvas();
    canvas.Painter().setRenderHint(QPainter::Antialiasing, true);
    canvas.UseLabelFont();
    canvas.UseStructurePen();
    canvas.ScaleAbout(0, 0, scale);
    // Moves the ink's corner to the margin: with ink.left at 30 the offset is -18, and the drawing
    // starts at 12, before scaling.
    DrawStructure(canvas, formula, static_cast<int32_t>(kFitMargin - ink.left),
                  static_cast<int32_t>(kFitMargin - ink.top));
    return bitmap.Image();
}

double CommonScale(const std::vector<QSize>& sizes, QSize room, double largest) {
    double scale = largest;
    for (const QSize& size : sizes) {
        // An empty size would divide by zero; with no usable size the result is `largest`.
        if (size.isEmpty()) continue;
        scale = std::min({scale, static_cast<double>(room.width()) / size.width(),
                          static_cast<double>(room.height()) / size.height()});
    }
    return std::max(scale, 0.01);
}

}  // namespace molvana
