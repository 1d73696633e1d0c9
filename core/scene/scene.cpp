#include "core/scene/scene.h"

#include "core/scene/pane.h"

namespace molvana {

void DrawPane(SceneCanvas& canvas, std::string_view formula, int32_t paneTop, int32_t width) {
    canvas.UseStructurePen();
    DrawStructure(canvas, formula, kPaneStartX, paneTop + kPaneBaseLine);
    canvas.RightAlignedText(width - kCaptionRightMargin, paneTop + kCaptionTop, PaneCaption(formula));
}

void DrawSinglePane(SceneCanvas& canvas, std::string_view formula) {
    canvas.UseLabelFont();
    DrawPane(canvas, formula, 0, kPaneWidth);
}

void DrawDrawingArea(SceneCanvas& canvas, std::string_view upper, std::string_view lower, int32_t width,
                     int32_t height) {
    canvas.UseLabelFont();
    DrawPane(canvas, upper, 0, width);
    DrawPane(canvas, lower, PaneOffset(height), width);
}

}  // namespace molvana
