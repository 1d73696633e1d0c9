// How far a structure reaches, measured by drawing it on a canvas that only
// keeps the extent: so that a pane can fit a long chain, and the
// Präsentation can scale a structure to fill its half of the screen.
#pragma once

#include <cstdint>
#include <string_view>

namespace molvana {

// The advance of a Windows-1252 text in the label font (13 pixels of DejaVu
// Sans, the stand-in whose metrics scene_style.h gives), each character
// rounded up to whole pixels; a byte
// outside printable ASCII counts as a full em, so that no label is
// measured short.
int32_t LabelAdvance(std::string_view text);

// The rightmost pixel column any stroke or label of `formula` reaches when
// drawn from the cursor (x, y): a line's end plus the pen's width, an
// ellipse's right side, a label's left end plus its advance. x itself when
// nothing is drawn.
int64_t StructureRight(std::string_view formula, int32_t x, int32_t y);

// The box every stroke and label of a structure covers, relative to the
// cursor it is drawn from: lines widened by the pen on every side, a label
// from its top-left corner over its advance and the label font's line.
struct InkBox {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
};

// The ink box of `formula` drawn from the cursor (0, 0); an empty box at the
// cursor when nothing is drawn.
InkBox StructureInk(std::string_view formula);

}  // namespace molvana
