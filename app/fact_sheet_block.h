// The Steckbrief as the drawing area shows it: below each pane's structure,
// in the pane's free lower left, a small block with the compound's
// molecular formula, molar mass and classes, and below the lower block,
// once, how the two compounds relate. In the labels' font, in a grey
// quieter than the drawing.
#pragma once

#include <QColor>
#include <QPainter>

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/pair_texts.h"
#include "core/scene/pane.h"

namespace molvana {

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

inline const QColor kFactsColour{96, 96, 96};

// The top of the relation's line in a drawing area `height` pixels high.
constexpr int32_t RelationTop(int32_t height) {
    return PaneOffset(height) + kFactsTop + kFactsLines * kFactsLineHeight + kRelationGap;
}

// Draws both blocks and the relation on a drawing area `height` pixels
// high, over the panes already drawn.
void DrawFactSheet(QPainter& painter, const CompoundPair& pair, int32_t height);

// One compound's block (or, with `bold`, the relation's line) with its first
// line's top at `top`, from the left edge kFactsLeft, in the block's font
// and colour.
void DrawFactLines(QPainter& painter, const std::vector<std::string>& lines, int32_t top, bool bold = false);

}  // namespace molvana
