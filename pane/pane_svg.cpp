#include "pane/pane_svg.h"

#include "pane/pane.h"
#include "render/structure.h"
#include "render/svg_canvas.h"

namespace molvana {

std::string PaneSvg(std::string_view formula) {
    SvgCanvas canvas(kPaneWidth, kPaneHeight);
    DrawStructure(canvas, formula, kPaneStartX, kPaneBaseLine);
    canvas.RightAlignedText(kPaneWidth - kCaptionRightMargin, kCaptionTop, PaneCaption(formula));
    return canvas.Document();
}

}  // namespace molvana
