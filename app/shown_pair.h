// The two compounds the drawing area shows, and its picture.
#pragma once

#include "core/catalogue/pair_texts.h"
#include "export/picture_bytes.h"
#include "qt/picture.h"

namespace molvana {

using ShownPair = CompoundPair;

// The whole drawing area as the window draws it.
Picture ShownPicture(const ShownPair& pair);

// A request for the drawing area's picture in `format`; a PDF is titled by
// both names.
PictureRequest ShownPictureRequest(const ShownPair& pair, Format format, double scale = 1);

}  // namespace molvana
