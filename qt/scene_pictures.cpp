#include "qt/scene_pictures.h"

#include <string>

#include "core/scene/pane.h"
#include "core/scene/scene.h"

namespace molvana {

Picture DrawingAreaPicture(std::string_view upper, std::string_view lower) {
    return {QSize(kDrawingAreaWidth, kDrawingAreaHeight),
            [upper = std::string(upper), lower = std::string(lower)](QtCanvas& canvas) {
                DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight);
            }};
}

Picture PanePicture(std::string_view formula) {
    return {QSize(kPaneWidth, kPaneHeight),
            [formula = std::string(formula)](QtCanvas& canvas) { DrawSinglePane(canvas, formula); }};
}

}  // namespace molvana
