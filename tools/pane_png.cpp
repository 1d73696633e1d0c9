#include "pane_png.h"

#include <stdexcept>

namespace molvana {

std::string PanePng(std::string_view) {
    throw std::runtime_error("PNG output is not available in this build");
}

}  // namespace molvana
