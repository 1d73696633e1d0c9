// Structure panes as SVG documents, drawn by the SVG canvas through the
// same scene as the window's bitmap.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// One pane alone, kPaneWidth x kPaneHeight.
std::string PaneSvg(std::string_view formula);

// The whole drawing area, kDrawingAreaWidth x kDrawingAreaHeight, `upper`
// above and `lower` below (Windows-1252 formula strings).
std::string DrawingAreaSvg(std::string_view upper, std::string_view lower);

}  // namespace molvana
