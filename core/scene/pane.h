// The geometry of the drawing area and of its two structure panes, shared
// by every front end and every picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/school_formula.h"

namespace molvana {

inline constexpr int32_t kPaneStartX = 30;     // the cursor where each structure starts
inline constexpr int32_t kPaneBaseLine = 50;   // base line below the pane's top
inline constexpr int32_t kCaptionTop = 20;     // caption top below the pane's top
inline constexpr int32_t kCaptionRightMargin = 20;
// The highest any catalogue structure reaches below the pane's top: the
// upper hydrogen of a methyl group turned upwards. A structure that would
// reach higher (an ethyl group turned upwards) is moved down to start here.
inline constexpr int32_t kStructureTop = 18;

// One pane as a picture of its own: the upper pane of the window's drawing
// area, 710 x 346 pixels.
inline constexpr int32_t kPaneWidth = 710;
inline constexpr int32_t kPaneHeight = 346;

// The window's drawing area with both panes.
inline constexpr int32_t kDrawingAreaWidth = 710;
inline constexpr int32_t kDrawingAreaHeight = 692;

// The top of the lower pane within a drawing area bitmapHeight pixels high:
// (bitmapHeight - 100) halved, truncating toward zero.
constexpr int32_t PaneOffset(int32_t bitmapHeight) { return (bitmapHeight - 100) / 2; }

// The caption of a pane: the formula string with each triple-bond byte
// shown as '#'.
std::string PaneCaption(std::string_view formula);

// The caption in `style`, as UTF-8.
std::string PaneCaptionUtf8(std::string_view formula, CaptionStyle style);

}  // namespace molvana
