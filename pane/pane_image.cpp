#include "pane/pane_image.h"

#include "pane/pane.h"
#include "pane/pane_painter.h"
#include "pane/qt_canvas.h"

namespace molvana {

QImage PaneImage(std::string_view formula) {
    Bitmap bitmap(kPaneWidth, kPaneHeight);
    PreparePaneCanvas(bitmap.Canvas());
    DrawPane(bitmap.Canvas(), formula, 0, bitmap.Width());
    return bitmap.Image();
}

}  // namespace molvana
