#include "core/scene/svg_pictures.h"

#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "core/scene/sheet_geometry.h"
#include "core/scene/svg_canvas.h"

namespace molvana {

std::string PaneSvg(std::string_view formula, bool withFacts, std::string_view name) {
    SvgCanvas canvas(kPaneWidth, kPaneHeight);
    DrawSinglePane(canvas, formula, withFacts, name);
    return canvas.Document();
}

std::string DrawingAreaSvg(std::string_view upper, std::string_view lower, bool withFacts, std::string_view upperName,
                           std::string_view lowerName) {
    SvgCanvas canvas(kDrawingAreaWidth, kDrawingAreaHeight);
    DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight, withFacts, upperName, lowerName);
    return canvas.Document();
}

std::string PresentationSheetSvg(const CompoundPair& pair, bool withFacts) {
    SvgCanvas canvas(kSheetWidth, SheetHeight(withFacts));
    DrawPresentationSheet(canvas, pair, withFacts);
    return canvas.Document();
}

}  // namespace molvana
