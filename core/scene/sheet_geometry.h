// Where the Steckbrief puts things, in one place for every front end. A
// pane's own coordinates are those DrawPane draws it in, its top at 0.
#pragma once

#include <cstdint>

#include "core/scene/pane.h"

namespace molvana {

// The Steckbrief in the drawing area: below each pane's structure, in the
// pane's free lower left, a block of the compound's facts; below the lower
// block, once, how the two compounds relate.
// Left edge: as far from the left as a caption ends from the right.
inline constexpr int32_t kFactsLeft = kCaptionRightMargin;
// Top of a block below its pane's top: under the lowest stroke or letter of
// any catalogue structure (232), and with its three lines inside the upper
// pane, which ends at PaneOffset(kDrawingAreaHeight) = 296.
inline constexpr int32_t kFactsTop = 240;
inline constexpr int32_t kFactsLineHeight = 16;
inline constexpr int32_t kFactsLines = 3;  // the most a block has
// The relation's line: this far below the lower block's last line.
inline constexpr int32_t kRelationGap = 8;

// The top of the relation's line below its pane's top.
inline constexpr int32_t kRelationTopInPane = kFactsTop + kFactsLines * kFactsLineHeight + kRelationGap;

// The top of the relation's line in a drawing area `height` pixels high.
constexpr int32_t RelationTop(int32_t height) { return PaneOffset(height) + kRelationTopInPane; }

}  // namespace molvana
