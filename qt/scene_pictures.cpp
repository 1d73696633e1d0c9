#include "qt/scene_pictures.h"

#include <string>

#include "core/scene/pane.h"
#include "core/scene/scene.h"

namespace molvana {

Picture DrawingAreaPicture(std::string_view upper, std::string_view lower, bool withFacts, std::string_view upperName,
                           std::string_view lowerName) {
    return {QSize(kDrawingAreaWidth, kDrawingAreaHeight),
            [upper = std::string(upper), lower = std::string(lower), withFacts, upperName = std::string(upperName),
             lowerName = std::string(lowerName)](QtCanvas& canvas) {
                DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight, withFacts, upperName,
                                lowerName);
            }};
}

Picture PanePicture(std::string_view formula, bool withFacts, std::string_view name) {
    return {QSize(kPaneWidth, kPaneHeight),
            [formula = std::string(formula), withFacts, name = std::string(name)](QtCanvas& canvas) {
                DrawSinglePane(canvas, formula, withFacts, name);
            }};
}

}  // namespace molvana
