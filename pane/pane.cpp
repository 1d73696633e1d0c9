/*
 * Supplies a pane's caption text and an offset worked out from a bitmap's height.
 */
#include "pane/pane.h"

#include <algorithm>

#include "render/structure.h"

namespace molvana {

// Half of what exceeds 100 pixels: 300 gives 100, while 90 gives -5.
int32_t PaneOffset(int32_t bitmapHeight) { return (bitmapHeight - 100) / 2; }

std::string PaneCaption(std::string_view formula) {
    std::string caption(formula);
    std::replace(caption.begin(), caption.end(), static_cast<char>(TripleBond), '#');
    return caption;
}

}  // namespace molvana
