/*
 * Lays out two formula strings as an upper and a lower pane, on a Qt canvas or as SVG text; the
 * Picture functions pair a fixed size with a callable that does the Qt drawing.
 */
#include "pane/drawing_area.h"

#include "pane/pane.h"
#include "pane/pane_painter.h"
#include "pane/pane_svg.h"
#include "render/svg_canvas.h"

namespace molvana {

void DrawDrawingArea(QtCanvas& canvas, std::string_view upper, std::string_view lower, int width, int height) {
    PreparePaneCanvas(canvas);
    DrawPane(canvas, upper, 0, width);
    // The height only places this pane; both panes get the full width.
    DrawPane(canvas, lower, PaneOffset(height), width);
}

Picture DrawingAreaPicture(std::string_view upper, std::string_view lower) {
    // The callable keeps its own copies, as the views' text may be gone when it draws.
    return {QSize(kDrawingAreaWidth, kDrawingAreaHeight),
            [upper = std::string(upper), lower = std::string(lower)](QtCanvas& canvas) {
                DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight);
            }};
}

std::string DrawingAreaSvg(std::string_view upper, std::string_view lower) {
    SvgCanvas canvas(kDrawingAreaWidth, kDrawingAreaHeight);
    // Repeats the layout of DrawDrawingArea, so a change to either must be made in both.
    DrawSvgPane(canvas, upper, 0, kDrawingAreaWidth);
    DrawSvgPane(canvas, lower, PaneOffset(kDrawingAreaHeight), kDrawingAreaWidth);
    return canvas.Document();
}

Picture PanePicture(std::string_view formula) {
    return {QSize(kPaneWidth, kPaneHeight), [formula = std::string(formula)](QtCanvas& canvas) {
                // DrawDrawingArea is not involved here, so the canvas is prepared separately.
                PreparePaneCanvas(canvas);
                DrawPane(canvas, formula, 0, kPaneWidth);
            }};
}

}  // namespace molvana
