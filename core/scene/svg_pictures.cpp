/*
 * Each function sets up an SvgCanvas of its picture's size, has the matching scene function draw
 * on it and returns the canvas's document as a string. The canvas is local to the call, so one
 * picture leaves nothing behind for the next.
 */
#include "core/scene/svg_pictures.h"

#include <algorithm>

#include "core/scene/pane.h"
#include "core/scene/presentation_sheet.h"
#include "core/scene/scene.h"
#include "core/scene/svg_canvas.h"

namespace molvana {

std::string PaneSvg(std::string_view formula, bool withFacts, std::string_view name, CaptionStyle caption) {
    SvgCanvas canvas(kPaneWidth, kPaneHeight);
    DrawSinglePane(canvas, formula, withFacts, name, caption);
    return canvas.Document();
}

std::string DrawingAreaSvg(std::string_view upper, std::string_view lower, bool withFacts, std::string_view upperName,
                           std::string_view lowerName, CaptionStyle caption) {
    SvgCanvas canvas(kDrawingAreaWidth, kDrawingAreaHeight);
    DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight, withFacts, upperName, lowerName,
                    caption);
    return canvas.Document();
}

std::string PresentationSheetSvg(const CompoundPair& pair, bool withFacts, int32_t width, int32_t height,
                                 CaptionStyle caption) {
    // Both sizes are raised to at least 1 before the canvas and the drawing call use them, so the
    // two agree: 0 x 600 becomes 1 x 600.
    width = std::max(width, 1);
    height = std::max(height, 1);
    SvgCanvas canvas(width, height);
    DrawPresentationSheet(canvas, pair, withFacts, width, height, caption);
    return canvas.Document();
}

}  // namespace molvana
