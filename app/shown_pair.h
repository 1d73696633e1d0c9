// The two compounds the drawing area shows, and the request for its picture.
#pragma once

#include "core/catalogue/pair_texts.h"
#include "export/picture_bytes.h"

namespace molvana {

using ShownPair = CompoundPair;

// A request for the drawing area's picture as the window draws it, in
// `format` at `scale`, its captions in the window's `caption` style; a PDF
// is titled by both names. The Steckbrief is the window's view, so the
// pictures it copies, saves and prints are drawn without it (the texts and
// the printed heading carry the facts instead).
PictureRequest ShownPictureRequest(const ShownPair& pair, CaptionStyle caption, Format format, double scale = 1);

}  // namespace molvana
