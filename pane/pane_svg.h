// One structure pane as an SVG picture: the structure as the upper pane of
// the window draws it, and its caption at the top right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace molvana {

class SvgCanvas;

// A picture kPaneWidth x kPaneHeight pixels.
std::string PaneSvg(std::string_view formula);

// One pane whose top is paneTop on an SVG canvas `width` pixels wide: the
// structure from the start cursor on the pane's base line, then the caption
// ending kCaptionRightMargin pixels from the right edge.
void DrawSvgPane(SvgCanvas& canvas, std::string_view formula, int32_t paneTop, int32_t width);

}  // namespace molvana
