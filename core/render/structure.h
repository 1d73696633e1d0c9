// The structural-formula renderer: the canvas it draws on and the scan that
// applies the rule groups to a formula string.
//
// A formula string is a byte string in the catalogue's condensed notation
// (Windows-1252; the byte 0xF0 stands for a triple bond). The renderer reads
// it as bytes at positions 1..n; any other position reads as the byte 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text/notation.h"

namespace molvana {

// What the renderer draws on. Coordinates are pixels, origin top left, y down.
// Implementations draw with their own font and pen; the renderer never
// changes them.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Text with its top-left corner at (x, y). The bytes are Windows-1252.
    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    // A straight line from the current pen position to (x, y), which then
    // becomes the current position.
    virtual void LineTo(int32_t x, int32_t y) = 0;
    // The outline of the ellipse inscribed in the rectangle (x1, y1)-(x2, y2).
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
};

// Draws the formula string S with the cursor starting at X and the base line
// at Y. Visits every position once, left to right, and at each tries the
// carbon rules, the terminal hydrogen and leading-group rules, then the
// bond-character rules.
void DrawStructure(Canvas& canvas, std::string_view S, int32_t X, int32_t Y);

}  // namespace molvana
