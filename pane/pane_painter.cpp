/*
 * Draws structure panes on a QtCanvas. PreparePaneCanvas must come first, because DrawPane
 * measures and writes its caption in the font set there; DrawPane sets its own pen, so it can be
 * repeated for further panes.
 */
#include "pane/pane_painter.h"

#include "pane/fonts.h"
#include "pane/pane.h"
#include "render/structure.h"

namespace molvana {

namespace {

const QColor kStructureBlue{0, 0, 255};
constexpr int kStructurePenWidth = 2;
constexpr int kStructureFontPoints = 10;

}  // namespace

void PreparePaneCanvas(QtCanvas& canvas) {
    canvas.SetFont(MakeFont(QStringLiteral("Verdana"), PointsToPixels(kStructureFontPoints)), kWindowTextColor);
    canvas.SetBrushClear();
}

void DrawPane(QtCanvas& canvas, std::string_view formula, int32_t paneTop, int bitmapWidth) {
    canvas.SetPen(kStructurePenWidth, kStructureBlue);
    DrawStructure(canvas, formula, kPaneStartX, paneTop + kPaneBaseLine);
    const std::string caption = PaneCaption(formula);
    // TextOut places text by its left edge, so the measured width is subtracted.
    const int captionLeft = bitmapWidth - kCaptionRightMargin - canvas.TextWidth(caption);
    canvas.TextOut(captionLeft, paneTop + kCaptionTop, caption);
}

}  // namespace molvana
