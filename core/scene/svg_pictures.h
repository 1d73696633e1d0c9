// The sheets as SVG documents, drawn by the SVG canvas through the same
// scene as the window's bitmap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue/pair_texts.h"
#include "core/scene/pane.h"

namespace molvana {

// One pane alone, kPaneWidth x kPaneHeight; with the Steckbrief, the
// compound's block at its lower left, with the stereoisomer its name (if
// any, Windows-1252) fixes.
std::string PaneSvg(std::string_view formula, bool withFacts = false, std::string_view name = {},
                    CaptionStyle caption = CaptionStyle::kFormulaString);

// The whole drawing area, kDrawingAreaWidth x kDrawingAreaHeight, `upper`
// above and `lower` below (Windows-1252 formula strings); with the
// Steckbrief as the window shows it, weighing what the names (if any) fix.
std::string DrawingAreaSvg(std::string_view upper, std::string_view lower, bool withFacts = false,
                           std::string_view upperName = {}, std::string_view lowerName = {},
                           CaptionStyle caption = CaptionStyle::kFormulaString);

// The Präsentation sheet for a screen of width x height pixels.
std::string PresentationSheetSvg(const CompoundPair& pair, bool withFacts, int32_t width, int32_t height,
                                 CaptionStyle caption = CaptionStyle::kFormulaString);

}  // namespace molvana
