// The scene's pictures for Qt: the window's whole drawing area and one pane
// alone, each as a Picture that a bitmap, a PDF page or a printed page draws
// through the same scene as the window's paint handler.
#pragma once

#include <string_view>

#include "core/scene/pane.h"
#include "qt/picture.h"

namespace molvana {

// The drawing area as the window shows it, kDrawingAreaWidth x
// kDrawingAreaHeight, with `upper` and `lower` (Windows-1252 formula
// strings); with the Steckbrief as the window shows it when it is on,
// weighing what the names (if any) fix.
Picture DrawingAreaPicture(std::string_view upper, std::string_view lower, bool withFacts = false,
                           std::string_view upperName = {}, std::string_view lowerName = {},
                           CaptionStyle caption = CaptionStyle::kFormulaString);

// One pane alone, as the upper pane: kPaneWidth x kPaneHeight; with the
// Steckbrief, the compound's block at its lower left.
Picture PanePicture(std::string_view formula, bool withFacts = false, std::string_view name = {},
                    CaptionStyle caption = CaptionStyle::kFormulaString);

}  // namespace molvana
