/*
 * Turns formulas into pane captions through the text helpers, keeping no state.
 */
#include "core/scene/pane.h"

#include "core/text/notation.h"
#include "core/text/school_formula.h"

namespace molvana {

std::string PaneCaption(std::string_view formula) { return TripleBondsAsHash(formula); }

// Draw this with RightAlignedUtf8Text; PaneCaption's result goes to RightAlignedText.
std::string PaneCaptionUtf8(std::string_view formula, CaptionStyle style) { return FormulaInStyle(formula, style); }

}  // namespace molvana
