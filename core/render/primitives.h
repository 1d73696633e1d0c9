// The renderer's own drawing primitives and character sets, used by the rule
// groups; callers of the renderer need only structure.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/render/structure.h"

namespace molvana {

// Letters that end a halogen written in parentheses: "(Br)", "(Cl)", "(F)", "(I)".
inline bool IsHalogenLetter(unsigned char byte) {
    switch (byte) {
        case 'B':
        case 'F':
        case 'I':
        case 'l':
        case 'r': return true;
        default: return false;
    }
}

inline bool IsBondChar(unsigned char byte) { return byte == '-' || byte == '=' || byte == TripleBond; }

// Pixel coordinates are 32-bit; larger values wrap around rather than
// overflow, so that any start position is safe.
inline int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// The primitives add their own vertical offsets: 28 for a label, 20 for
// every y of a line or circle. Defined here so that each rule calls the
// canvas directly: they run for every stroke and label drawn.
inline void PutLabel(Canvas& canvas, int64_t x, int64_t y, std::string_view text) {
    canvas.TextOut(Wrap(x), Wrap(y + 28), text);
}

inline void PutLine(Canvas& canvas, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    canvas.MoveTo(Wrap(x1), Wrap(y1 + 20));
    canvas.LineTo(Wrap(x2), Wrap(y2 + 20));
}

inline void PutCircle(Canvas& canvas, int64_t x, int64_t y, int64_t r) {
    canvas.Ellipse(Wrap(x - r), Wrap(y + 20 - r), Wrap(x + r), Wrap(y + 20 + r));
}

}  // namespace molvana
