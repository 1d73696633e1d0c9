// Where a picture has ink: the pixel tests' view of what was drawn.
#pragma once

#include <QImage>
#include <QRect>

#include <optional>

namespace molvana::testing {

inline bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }
inline bool IsAnyInk(QRgb pixel) { return !IsWhite(pixel); }

// The smallest rectangle holding every pixel of `area` that isInk takes for
// ink (any pixel that is not white, unless told otherwise).
inline std::optional<QRect> InkBounds(const QImage& image, QRect area, bool (*isInk)(QRgb) = IsAnyInk) {
    std::optional<QRect> bounds;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(image.pixel(x, y))) continue;
            const QRect dot(x, y, 1, 1);
            bounds = bounds ? bounds->united(dot) : dot;
        }
    }
    return bounds;
}

}  // namespace molvana::testing
