#include "core/scene/pane.h"

#include "core/text/notation.h"

namespace molvana {

std::string PaneCaption(std::string_view formula) { return TripleBondsAsHash(formula); }

}  // namespace molvana
