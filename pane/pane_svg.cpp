/*
 * Draws a formula's structure and caption as SVG; PaneSvg wraps one pane at top 0 into a whole
 * document.
 */
#include "pane/pane_svg.h"

#include "pane/pane.h"
#include "render/structure.h"
#include "render/svg_canvas.h"

namespace molvana {

void DrawSvgPane(SvgCanvas& canvas, std::string_view formula, int32_t paneTop, int32_t width) {
    DrawStructure(canvas, formula, kPaneStartX, paneTop + kPaneBaseLine);
    // Takes the right edge, so no text width is measured here.
    canvas.RightAlignedText(width - kCaptionRightMargin, paneTop + kCaptionTop, PaneCaption(formula));
}

std::string PaneSvg(std::string_view formula) {
    SvgCanvas canvas(kPaneWidth, kPaneHeight);
    DrawSvgPane(canvas, formula, 0, kPaneWidth);
    return canvas.Document();
}

}  // namespace molvana
