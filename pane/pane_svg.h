// One structure pane as an SVG picture: the structure as the upper pane of
// the window draws it, and its caption at the top right.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// A picture kPaneWidth x kPaneHeight pixels.
std::string PaneSvg(std::string_view formula);

}  // namespace molvana
