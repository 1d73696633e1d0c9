#include "core/scene/svg_pictures.h"

#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "core/scene/svg_canvas.h"

namespace molvana {

std::string PaneSvg(std::string_view formula) {
    SvgCanvas canvas(kPaneWidth, kPaneHeight);
    DrawSinglePane(canvas, formula);
    return canvas.Document();
}

std::string DrawingAreaSvg(std::string_view upper, std::string_view lower) {
    SvgCanvas canvas(kDrawingAreaWidth, kDrawingAreaHeight);
    DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight);
    return canvas.Document();
}

}  // namespace molvana
