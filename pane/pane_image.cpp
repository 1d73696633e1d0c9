/*
 * Builds the formula's Picture and rasterises it at the default scale of 1.
 */
#include "pane/pane_image.h"

#include "pane/drawing_area.h"
#include "pane/picture.h"

namespace molvana {

QImage PaneImage(std::string_view formula) { return PictureImage(PanePicture(formula)); }

}  // namespace molvana
