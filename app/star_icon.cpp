/*
 * Builds one star outline and renders it in two ways, as pixels and as SVG text. StarCorners
 * computes the outline for both, and they share the colours and the edge width, so a change to the
 * constants alters both pictures alike.
 */
#include "app/star_icon.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace molvana {

namespace {

constexpr int kPoints = 5;
constexpr double kOuterRadius = 31.0;
constexpr double kInnerRadius = 13.0;
// The star sits this far below the centre, so that it looks centred.
constexpr double kDrop = 1.5;
constexpr double kEdgeWidth = 1.5;
constexpr QRgb kFill = qRgb(255, 140, 0);
constexpr QRgb kEdge = qRgb(200, 100, 0);

// The star's corners, outer and inner by turns from the top, on a square
// `size` pixels wide; the measures above are those of kStarIconSize.
QPolygonF StarCorners(double size) {
    // The measures are scaled in proportion: a size of 128 gives a factor of 2 and an outer radius
    // of 62.
    const double scale = size / kStarIconSize;
    QPolygonF star;
    for (int corner = 0; corner < 2 * kPoints; ++corner) {
        const double radius = (corner % 2 == 0 ? kOuterRadius : kInnerRadius) * scale;
        // Starts at -90 degrees, which is up because y grows downwards, and advances 36 degrees a
        // corner. At size 64, corner 0 lies at (32, 32 + 1.5 - 31) = (32, 2.5).
        const double angle = -std::numbers::pi / 2 + corner * std::numbers::pi / kPoints;
        star << QPointF(size / 2.0 + radius * std::cos(angle), size / 2.0 + kDrop * scale + radius * std::sin(angle));
    }
    return star;
}

}  // namespace

QImage StarIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kEdge), kEdgeWidth * size / kStarIconSize));
    painter.setBrush(QColor(kFill));
    painter.drawPolygon(StarCorners(size));
    return image;
}

QByteArray StarIconSvg() {
    QByteArray points;
    for (const QPointF& corner : StarCorners(kStarIconSize)) {
        if (!points.isEmpty()) points += ' ';
        // QByteArray::number writes a decimal point whatever the locale, so the comma only
        // separates x from y.
        points += QByteArray::number(corner.x(), 'f', 3) + ',' + QByteArray::number(corner.y(), 'f', 3);
    }
    const QByteArray size = QByteArray::number(kStarIconSize);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size + "\" viewBox=\"0 0 " +
           size + ' ' + size + "\">\n"
           "  <polygon points=\"" + points + "\" fill=\"" + QColor(kFill).name().toLatin1() + "\" stroke=\"" +
           QColor(kEdge).name().toLatin1() + "\" stroke-width=\"" + QByteArray::number(kEdgeWidth) + "\"/>\n"
           "</svg>\n";
}

// Needs a running QGuiApplication, as QPixmap does.
QIcon StarIcon() { return QIcon(QPixmap::fromImage(StarIconImage())); }

}  // namespace molvana
