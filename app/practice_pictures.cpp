#include "app/practice_pictures.h"

#include <QRect>

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "core/render/structure.h"
#include "core/scene/scene.h"
#include "core/scene/structure_extent.h"
#include "qt/qt_canvas.h"

namespace molvana {

namespace {

constexpr int kFitMargin = 12;

// The image cut to its non-white pixels with kFitMargin around them (at
// `scale`, so that a picture's size grows with its scale alone).
QImage CutToDrawing(const QImage& picture, double scale) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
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
    const int margin = static_cast<int>(std::lround(kFitMargin * scale));
    const QRect drawn = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
    return image.copy(drawn.intersected(image.rect()));
}

}  // namespace

QImage PanePicture(std::string_view formula, double scale) {
    Bitmap bitmap(kPaneWidth, kPaneHeight, scale);
    DrawSinglePane(bitmap.Canvas(), formula);
    return CutToDrawing(bitmap.Image(), scale);
}

QImage QuestionPicture(const quiz::Question& question, double scale) {
    if (question.shown.size() == 2) {
        Bitmap bitmap(kDrawingAreaWidth, kDrawingAreaHeight, scale);
        DrawDrawingArea(bitmap.Canvas(), question.shown[0], question.shown[1], kDrawingAreaWidth, kDrawingAreaHeight);
        return CutToDrawing(bitmap.Image(), scale);
    }
    if (question.shown.size() == 1) return PanePicture(question.shown[0], scale);
    return {};
}

QSize StructureSize(std::string_view formula) {
    const InkBox ink = StructureInk(formula);
    return {static_cast<int>(ink.Width()) + 2 * kFitMargin, static_cast<int>(ink.Height()) + 2 * kFitMargin};
}

QImage StructurePicture(std::string_view formula, double scale) {
    const InkBox ink = StructureInk(formula);
    const QSize size = StructureSize(formula);
    Bitmap bitmap(size.width(), size.height(), scale);
    QtCanvas& canvas = bitmap.Canvas();
    canvas.Painter().setRenderHint(QPainter::Antialiasing, true);
    canvas.UseLabelFont();
    canvas.UseStructurePen();
    DrawStructure(canvas, formula, static_cast<int32_t>(kFitMargin - ink.left),
                  static_cast<int32_t>(kFitMargin - ink.top));
    QImage image = bitmap.Image();
    image.setDevicePixelRatio(1.0);
    return image;
}

double CommonScale(const std::vector<QSize>& sizes, QSize room, double largest) {
    double scale = largest;
    for (const QSize& size : sizes) {
        if (size.isEmpty()) continue;
        scale = std::min({scale, static_cast<double>(room.width()) / size.width(),
                          static_cast<double>(room.height()) / size.height()});
    }
    return std::max(scale, 0.01);
}

}  // namespace molvana
