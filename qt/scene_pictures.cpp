/*
 * Packages the scene's drawing calls as Pictures. Nothing is drawn here: each function returns a
 * size and a closure, which runs once a bitmap or page supplies its canvas.
 */
#include "qt/scene_pictures.h"

#include <string>

#include "core/scene/pane.h"
#include "core/scene/scene.h"

namespace molvana {

Picture DrawingAreaPicture(std::string_view upper, std::string_view lower, bool withFacts, std::string_view upperName,
                           std::string_view lowerName, CaptionStyle caption) {
    // The closure owns copies of the strings, since the views' storage may be gone by the time it
    // draws.
    return {QSize(kDrawingAreaWidth, kDrawingAreaHeight),
            [upper = std::string(upper), lower = std::string(lower), withFacts, upperName = std::string(upperName),
             lowerName = std::string(lowerName), caption](QtCanvas& canvas) {
                DrawDrawingArea(canvas, upper, lower, kDrawingAreaWidth, kDrawingAreaHeight, withFacts, upperName,
                                lowerName, caption);
            }};
}

Picture PanePicture(std::string_view formula, bool withFacts, std::string_view name, CaptionStyle caption) {
    // The formula and name are copied here too, for the same reason.
    return {QSize(kPaneWidth, kPaneHeight),
            [formula = std::string(formula), withFacts, name = std::string(name), caption](QtCanvas& canvas) {
                DrawSinglePane(canvas, formula, withFacts, name, caption);
            }};
}

}  // namespace molvana
