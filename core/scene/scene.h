// The drawing of a structure pane and of the whole drawing area, one for
// every front end: the window's paint handler, its clipboard, files and
// printer, the exporter and the browser page all draw through these.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/scene/scene_canvas.h"

namespace molvana {

// One pane whose top is paneTop on a canvas `width` pixels wide: the
// structure pen, the structure of `formula` (Windows-1252) from the start
// cursor on the pane's base line, then the caption ending
// kCaptionRightMargin pixels from the right edge.
void DrawPane(SceneCanvas& canvas, std::string_view formula, int32_t paneTop, int32_t width);

// One pane alone, as the upper pane of a kPaneWidth-wide picture.
void DrawSinglePane(SceneCanvas& canvas, std::string_view formula);

// Both panes on a canvas covering width x height pixels: the label font,
// the upper pane at the top, the lower one at PaneOffset(height).
void DrawDrawingArea(SceneCanvas& canvas, std::string_view upper, std::string_view lower, int32_t width,
                     int32_t height);

}  // namespace molvana
