// One structure pane as an SVG picture: the structure as the upper pane of
// the window draws it, and its caption at the top right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace molvana {

inline constexpr int32_t kPaneSvgWidth = 710;
inline constexpr int32_t kPaneSvgHeight = 346;

std::string PaneSvg(std::string_view formula);

}  // namespace molvana
