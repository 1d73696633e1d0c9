// One structure pane as a PNG picture: the same pixels as the upper pane of
// the window, drawn through the window's own canvas on Qt's offscreen
// platform, so that no display is needed.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// The PNG file's bytes, 710 x 346 pixels. Throws std::runtime_error when the
// picture cannot be made.
std::string PanePng(std::string_view formula);

}  // namespace molvana
