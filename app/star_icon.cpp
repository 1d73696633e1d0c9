#include "app/star_icon.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace molvana {

QImage StarIconImage() {
    constexpr int kSize = 64;
    constexpr int kPoints = 5;
    constexpr double kOuterRadius = 31.0;
    constexpr double kInnerRadius = 13.0;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPolygonF star;
    for (int corner = 0; corner < 2 * kPoints; ++corner) {
        const double radius = corner % 2 == 0 ? kOuterRadius : kInnerRadius;
        const double angle = -std::numbers::pi / 2 + corner * std::numbers::pi / kPoints;
        star << QPointF(kSize / 2.0 + radius * std::cos(angle), kSize / 2.0 + 1.5 + radius * std::sin(angle));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 100, 0), 1.5));
    painter.setBrush(QColor(255, 140, 0));
    painter.drawPolygon(star);
    return image;
}

QIcon StarIcon() { return QIcon(QPixmap::fromImage(StarIconImage())); }

}  // namespace molvana
