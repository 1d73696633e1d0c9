// Where the Steckbrief and the Präsentation sheet put things, in one place
// for every front end. A pane's own coordinates are those DrawPane draws it
// in, its top at 0.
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

// The Präsentation sheet: a small margin at the top, then for each pane a
// heading band and the rows of the pane that the catalogue's drawings reach
// (every caption and structure lies within them); with the Steckbrief each
// pane's band also holds its block below those rows, and the sheet the
// relation's line at its foot. The front end scales the whole sheet to its
// screen.
inline constexpr int32_t kShownPaneTop = 16;
inline constexpr int32_t kShownPaneBottom = 234;
inline constexpr int32_t kSheetWidth = kPaneWidth;
inline constexpr int32_t kSheetTopMargin = 6;
inline constexpr int32_t kHeadingHeight = 30;
// The heading's line: from the structures' start to the captions' end.
inline constexpr int32_t kHeadingLeft = kPaneStartX;
inline constexpr int32_t kHeadingWidth = kSheetWidth - kCaptionRightMargin - kPaneStartX;
// The block sits this far below the shown rows and as far again, twice,
// above the next band.
inline constexpr int32_t kSheetFactsGap = 6;
static_assert(kShownPaneBottom + kSheetFactsGap == kFactsTop, "the sheet's block where the window puts it");

constexpr int32_t SheetBandHeight(bool withFacts) {
    return kHeadingHeight + kShownPaneBottom - kShownPaneTop +
           (withFacts ? kSheetFactsGap + kFactsLines * kFactsLineHeight + 2 * kSheetFactsGap : 0);
}

constexpr int32_t SheetHeight(bool withFacts) {
    return kSheetTopMargin + 2 * SheetBandHeight(withFacts) + (withFacts ? kRelationGap + kFactsLineHeight : 0);
}

enum class SheetPane { kUpper, kLower };

// The top of a pane's band (its heading's top) on the sheet.
constexpr int32_t SheetBandTop(SheetPane pane, bool withFacts) {
    return kSheetTopMargin + (pane == SheetPane::kUpper ? 0 : SheetBandHeight(withFacts));
}

// Where a pane's own origin lies on the sheet: its shown rows begin right
// below its heading.
constexpr int32_t SheetPaneTop(SheetPane pane, bool withFacts) {
    return SheetBandTop(pane, withFacts) + kHeadingHeight - kShownPaneTop;
}

}  // namespace molvana
