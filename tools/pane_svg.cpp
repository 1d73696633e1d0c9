/*
 * Draws the structure on an SVG canvas first and the caption after it, then hands back the
 * canvas's document as text.
 */
#include "pane_svg.h"

#include "pane.h"
#include "structure.h"
#include "svg_canvas.h"

namespace molvana {

std::string PaneSvg(std::string_view formula) {
    SvgCanvas canvas(kPaneSvgWidth, kPaneSvgHeight);
    DrawStructure(canvas, formula, kPaneStartX, kPaneBaseLine);
    canvas.RightAlignedText(kPaneSvgWidth - kCaptionRightMargin, kCaptionTop, PaneCaption(formula));
    return canvas.Document();
}

}  // namespace molvana
