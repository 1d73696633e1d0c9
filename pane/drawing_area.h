// The window's drawing area: the upper and the lower structure pane in one
// picture. The window's paint handler, its clipboard, printer and files and
// the exporter's --pair all draw it through these functions, so their
// pictures agree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pane/picture.h"
#include "pane/qt_canvas.h"

namespace molvana {

inline constexpr int32_t kDrawingAreaWidth = 710;
inline constexpr int32_t kDrawingAreaHeight = 692;

// Both panes on a canvas covering width x height pixels: the canvas
// settings, the upper pane at the top, the lower one at PaneOffset(height).
void DrawDrawingArea(QtCanvas& canvas, std::string_view upper, std::string_view lower, int width, int height);

// The drawing area as the window shows it, kDrawingAreaWidth x
// kDrawingAreaHeight, with `upper` and `lower` (Windows-1252 formula strings).
Picture DrawingAreaPicture(std::string_view upper, std::string_view lower);

// The same picture as SVG, made by the SVG canvas like the exporter's panes.
std::string DrawingAreaSvg(std::string_view upper, std::string_view lower);

// One pane alone, as the upper pane: kPaneWidth x kPaneHeight.
Picture PanePicture(std::string_view formula);

}  // namespace molvana
