// The sheets, laid out once for every front end: a structure pane and the
// drawing area with or without the Steckbrief (the Präsentation sheet:
// presentation_sheet.h).
// The window's paint handler, its clipboard, files and printer, the
// Präsentation view, the exporter and the browser page all draw through
// these. Formula strings and names are Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/pair_texts.h"
#include "core/scene/pane.h"
#include "core/scene/scene_canvas.h"

namespace molvana {

// The scale at which `formula` fits a pane `width` pixels wide: 1 when its
// structure, drawn from the start cursor, ends left of the caption's right
// margin; otherwise the factor that makes it end there.
double FitFactor(std::string_view formula, int32_t width);

// Where a pane draws the structure of `formula`: scaled by `factor` about
// the start cursor on `baseLine` below the pane's top. FitFactor, and with
// roomForFacts the scale that keeps it above the Steckbrief's block, on
// kPaneBaseLine; a structure that would reach above kStructureTop is moved
// down to start there, and drawn smaller if it would then reach past the
// block or the upper pane's bottom.
struct StructurePlacement {
    double factor;
    int32_t baseLine;
};
StructurePlacement PlaceStructure(std::string_view formula, int32_t width, bool roomForFacts);

// One pane whose top is paneTop on a canvas `width` pixels wide: the
// structure pen, the structure of `formula` from the start cursor on the
// base line PlaceStructure gives, scaled about the cursor as it says, then
// the caption ending
// kCaptionRightMargin pixels from the right edge, written in `caption`'s style.
void DrawPane(SceneCanvas& canvas, std::string_view formula, int32_t paneTop, int32_t width,
              CaptionStyle caption = CaptionStyle::kFormulaString, bool roomForFacts = false);

// One pane alone, as the upper pane of a kPaneWidth-wide picture; with the
// Steckbrief, the compound's block at its lower left. The name (Windows-1252,
// empty for a formula drawn without one) only adds what it fixes beyond the
// formula: a stereoisomer.
void DrawSinglePane(SceneCanvas& canvas, std::string_view formula, bool withFacts = false, std::string_view name = {},
                    CaptionStyle caption = CaptionStyle::kFormulaString);

// Both panes on a canvas covering width x height pixels: the label font,
// the upper pane at the top, the lower one at PaneOffset(height); with the
// Steckbrief, each pane's block and below the lower one the relation, which
// also weighs the stereoisomers the names fix (as DrawSinglePane).
void DrawDrawingArea(SceneCanvas& canvas, std::string_view upper, std::string_view lower, int32_t width, int32_t height,
                     bool withFacts = false, std::string_view upperName = {}, std::string_view lowerName = {},
                     CaptionStyle caption = CaptionStyle::kFormulaString);

// UTF-8 lines from the left edge kFactsLeft, the first one's top at `top`,
// kFactsLineHeight apart.
void DrawFactLines(SceneCanvas& canvas, const std::vector<std::string>& lines, int32_t top,
                   TextStyle style = TextStyle::kFacts);

}  // namespace molvana
