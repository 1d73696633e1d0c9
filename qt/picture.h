// A picture made of structure panes, described by its size and a function
// that draws it onto a canvas, so that a bitmap, a PDF page and a printed
// page all get it through the same drawing calls.
#pragma once

#include <QSize>

#include <functional>

#include "qt/qt_canvas.h"

namespace molvana {

struct Picture {
    // In pixels of a 96 dpi screen, the canvas's own coordinates.
    QSize size;
    // Draws the whole picture onto a canvas whose device is white.
    std::function<void(QtCanvas&)> draw;
};

// The picture at `scale` times the resolution (a screen's device pixel
// ratio, or a multiple for print): an image of size * scale pixels, rounded,
// with that device pixel ratio, white where nothing is drawn. At scale 1 the
// very pixels of the window's bitmap; at any other the strokes and letters
// are smoothed rather than blown up.
QImage PictureImage(const Picture& picture, qreal scale = 1);

}  // namespace molvana
