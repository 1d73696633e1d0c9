/*
 * Keeps one set of pictures for each thread and decides whether a painter's image may take a
 * copied picture. The small helpers fill plain images, hand out white rows and gather pixels into
 * runs.
 */
#include "qt/stamps_store.h"

#include <QPaintDevice>

namespace molvana::stamps {

KeptPictures& Kept() {
    thread_local KeptPictures kept;
    return kept;
}

QImage* CopyTarget(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    // The painter goes on writing to the pixels it started with, so a shared image is refused:
    // asking it for writable bits would make a deep copy.
    if (image->format() != QImage::Format_RGB32 || !image->isDetached()) return nullptr;
    if (!painter.deviceTransform().isIdentity() || painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

QImage FilledImage(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QRgb* WhiteRow(int length) {
    thread_local std::vector<QRgb> row;
    // A longer request may move the row, so an earlier pointer must not be used after it.
    if (row.size() < static_cast<size_t>(length)) row.assign(static_cast<size_t>(length), kWhite);
    return row.data();
}

void AddPixel(std::vector<Run>& runs, int x, int y, QRgb colour) {
    if (!runs.empty()) {
        Run& last = runs.back();
        if (last.y == y && last.left + last.length == x && last.colour == colour) {
            ++last.length;
            return;
        }
    }
    runs.push_back({y, x, 1, colour});
}

}  // namespace molvana::stamps
