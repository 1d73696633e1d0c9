// How far right a structure reaches, measured by drawing it on a canvas
// that only keeps the extent, so that a pane can fit a long chain.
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

}  // namespace molvana
