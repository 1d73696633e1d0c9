/*
 * Builds a pane's caption from its formula, writing '#' for each TripleBond character.
 */
#include "pane.h"

#include <algorithm>

#include "structure.h"

namespace molvana {

std::string PaneCaption(std::string_view formula) {
    std::string caption(formula);
    std::replace(caption.begin(), caption.end(), static_cast<char>(TripleBond), '#');
    return caption;
}

}  // namespace molvana
