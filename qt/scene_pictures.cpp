#include "qt/scene_pictures.h"

#include <string>

#include "core/scene/pane.h"
#include "core/scene/scene.h"

namespace molvana {

Picture DrawingAreaPicture(std::string_view upper, std::string_view lower, bool withFacts) {
    return {QSize(kDrawingAreaWidth, kDrawingAreaHeight),
            [upper = std::string(upper), lower = std::string(lower), withFacts](QtCanvas& canvas) {
                DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight, withFacts);
            }};
}

Picture PanePicture(std::string_view formula, bool withFacts) {
    return {QSize(kPaneWidth, kPaneHeight),
            [formula = std::string(formula), withFacts](QtCanvas& canvas) {
                DrawSinglePane(canvas, formula, withFacts);
            }};
}

}  // namespace molvana
