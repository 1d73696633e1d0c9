/*
 * Rasterises a Picture onto a white 32-bit image.
 */
#include "qt/picture.h"

namespace molvana {

QImage PictureImage(const Picture& picture, qreal scale) {
    QImage image((QSizeF(picture.size) * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Set before the painter opens, so picture coordinates stay unscaled: at scale 2, x = 100
    // lands on pixel 200.
    image.setDevicePixelRatio(scale);
    QtCanvas canvas(&image);
    if (scale != 1) canvas.Painter().setRenderHint(QPainter::Antialiasing, true);
    picture.draw(canvas);
    canvas.End();
    return image;
}

}  // namespace molvana
