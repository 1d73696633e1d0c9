// The program's icon: an orange star-shaped solid on 64 x 64 pixels.
#pragma once

#include <QIcon>
#include <QImage>

namespace molvana {

QImage StarIconImage();
QIcon StarIcon();

}  // namespace molvana
