// The program's icon: an orange star-shaped solid. The window uses it on
// 64 x 64 pixels; the desktop's icon theme gets the same star at other sizes
// and as a scalable SVG picture.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace molvana {

inline constexpr int kStarIconSize = 64;

QImage StarIconImage(int size = kStarIconSize);
// An SVG document of the star on a kStarIconSize view box.
QByteArray StarIconSvg();
QIcon StarIcon();

}  // namespace molvana
