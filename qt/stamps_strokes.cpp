/*
 * Draws circles and lines by filling runs of pixels recorded from an earlier drawing of the same
 * stroke. The two public functions reduce their arguments to an origin and an extent, and
 * DrawStrokeKept then either draws through the painter or writes straight into the image. A
 * stroke's first drawing notes its key, the second makes the picture from a white and a black
 * ground, and that picture serves until the thread's store is cleared.
 */
#include <QImage>

#include <algorithm>
#include <cmath>

#include "qt/stamps.h"
#include "qt/stamps_store.h"

namespace molvana {

using namespace stamps;

namespace {

void DrawStroke(QPainter& painter, const StrokeKey& key, QPoint origin) {
    if (key.shape == StrokeShape::kEllipse) {
        painter.drawEllipse(QRect(origin, QSize(key.extent.x(), key.extent.y())));
    } else {
        painter.drawLine(origin, origin + key.extent);
    }
}

// The stroke drawn on white and on black: a pixel that differs from its
// ground sets the same colour on both, or the stroke blends and is never
// copied.
StrokePicture MakeStrokePicture(const QPainter& painter, const StrokeKey& key) {
    // For a line to (-10, 4) with a pen of width 2 the margin is 2 + 3 = 5, the images are 21 by
    // 15 pixels, and the line runs from (15, 5) to (5, 9).
    const int margin = static_cast<int>(std::ceil(key.penWidth)) + kWatchedMargin;
    const QPoint low(std::min(0, key.extent.x()), std::min(0, key.extent.y()));
    const QPoint high(std::max(0, key.extent.x()), std::max(0, key.extent.y()));
    const QSize watched(high.x() - low.x() + 2 * margin + 1, high.y() - low.y() + 2 * margin + 1);
    const QPoint origin = QPoint(margin, margin) - low;
    QImage onWhite = FilledImage(watched, kWhite);
    QImage onBlack = FilledImage(watched, kBlack);
    for (QImage* image : {&onWhite, &onBlack}) {
        QPainter stroke(image);
        stroke.setRenderHints(painter.renderHints());
        stroke.setPen(painter.pen());
        stroke.setBrush(painter.brush());
        DrawStroke(stroke, key, origin);
    }
    StrokePicture picture{key, {}, {}, true};
    const QRect inside = QRect(QPoint(0, 0), watched).adjusted(1, 1, -1, -1);
    for (int y = 0; y < watched.height(); ++y) {
        const auto* white = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const auto* black = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        for (int x = 0; x < watched.width(); ++x) {
            if (white[x] == kWhite && black[x] == kBlack) continue;
            // Ink on the outermost ring of pixels means that more may have been cut off, so the
            // picture counts as incomplete.
            if (white[x] != black[x] || !inside.contains(x, y)) picture.usable = false;
            const QPoint at = QPoint(x, y) - origin;
            AddPixel(picture.runs, at.x(), at.y(), white[x]);
            picture.reach |= QRect(at, QSize(1, 1));
        }
    }
    return picture;
}

// Draws a stroke from its kept picture where it may.
void DrawStrokeKept(QPainter& painter, StrokeShape shape, QPoint origin, QPoint extent) {
    QImage* target = CopyTarget(painter);
    const QPen& pen = painter.pen();
    const StrokeKey key{shape, extent, pen.widthF(), pen.color().rgba(), pen.capStyle(), pen.joinStyle()};
    // The key names neither the dash pattern nor the brush, so a stroke with either must not be
    // looked up by it.
    if (target == nullptr || painter.testRenderHint(QPainter::Antialiasing) || pen.style() != Qt::SolidLine ||
        pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255 ||
        painter.brush().style() != Qt::NoBrush) {
        DrawStroke(painter, key, origin);
        return;
    }
    KeptPictures& kept = Kept();
    auto found = std::find_if(kept.strokes.begin(), kept.strokes.end(),
                              [&key](const StrokePicture& stroke) { return stroke.key == key; });
    if (found == kept.strokes.end()) {
        if (std::find(kept.strokesSeenOnce.begin(), kept.strokesSeenOnce.end(), key) == kept.strokesSeenOnce.end()) {
            kept.Count(sizeof(StrokeKey));
            kept.strokesSeenOnce.push_back(key);
            DrawStroke(painter, key, origin);
            return;
        }
        StrokePicture picture = MakeStrokePicture(painter, key);
        // Count may clear the whole store, so it has to come before the push; the new picture is
        // still a local then and survives. An unusable picture is kept too, which spares making it
        // again at the next paint.
        kept.Count(picture.runs.size() * sizeof(Run) + sizeof(StrokePicture));
        kept.strokes.push_back(std::move(picture));
        found = kept.strokes.end() - 1;
    }
    // The reach is moved to the stroke's place and must lie wholly in the image, because the copy
    // below does no clipping.
    if (!found->usable || !target->rect().contains(found->reach.translated(origin))) {
        DrawStroke(painter, key, origin);
        return;
    }
    const qsizetype rowBytes = target->bytesPerLine();
    // Runs count from the origin and may have negative rows or columns, as a wide pen reaches
    // above and left of it; the reach test covers the sum of both.
    uchar* const bits = target->bits() + origin.y() * rowBytes + origin.x() * static_cast<qsizetype>(sizeof(QRgb));
    for (const Run& run : found->runs) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + run.y * rowBytes) + run.left;
        std::fill(row, row + run.length, run.colour);
    }
}

}  // namespace

void DrawEllipseKept(QPainter& painter, QRect bounds) {
    DrawStrokeKept(painter, StrokeShape::kEllipse, bounds.topLeft(), QPoint(bounds.width(), bounds.height()));
}

void DrawLineKept(QPainter& painter, QPoint from, QPoint to) {
    DrawStrokeKept(painter, StrokeShape::kLine, from, to - from);
}

}  // namespace molvana
