// One structure pane as an image: the very pixels of the window's upper
// pane, drawn through the window's own canvas.
#pragma once

#include <QImage>

#include <string_view>

namespace molvana {

// kPaneWidth x kPaneHeight pixels. Needs a QGuiApplication for its fonts.
QImage PaneImage(std::string_view formula);

}  // namespace molvana
