// Draws structure panes onto a bitmap's canvas, for the window's paint
// handler and the exporter's PNG pictures alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "pane/qt_canvas.h"

namespace molvana {

// The canvas settings of a structure bitmap: font "Verdana" 10 points in the
// window-text colour, clear brush.
void PreparePaneCanvas(QtCanvas& canvas);

// One pane whose top is paneTop: the pen 2 pixels blue, the structure of
// `formula` from the start cursor on the pane's base line, then the caption
// ending kCaptionRightMargin pixels from the bitmap's right edge.
void DrawPane(QtCanvas& canvas, std::string_view formula, int32_t paneTop, int bitmapWidth);

}  // namespace molvana
