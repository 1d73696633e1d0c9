// The renderer's own drawing primitives and character sets, used by the rule
// groups; callers of the renderer need only structure.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/render/structure.h"

namespace molvana {

// Letters that end a halogen written in parentheses: "(Br)", "(Cl)", "(F)", "(I)".
inline constexpr unsigned char HalogenLetters[] = {'B', 'F', 'I', 'l', 'r'};

bool IsHalogenLetter(unsigned char byte);

// The primitives add their own vertical offsets: 28 for a label, 20 for
// every y of a line or circle. Arithmetic wraps at 32 bits, so no start
// position can overflow.
void PutLabel(Canvas& canvas, int64_t x, int64_t y, std::string_view text);
void PutLine(Canvas& canvas, int64_t x1, int64_t y1, int64_t x2, int64_t y2);
void PutCircle(Canvas& canvas, int64_t x, int64_t y, int64_t r);

}  // namespace molvana
