// A picture as the bytes of a PNG file.
#pragma once

#include <QImage>

#include <string>

namespace molvana {

// The image's exact pixels as a PNG file: an opaque image of at most 256
// colours (every structure pane at its own size) with a palette, any other
// in 8-bit RGB or RGBA, its rows unfiltered and deflated by an encoder that
// finds a drawing's runs and repeated rows without searching
// (row_deflate.h); an image of more than 8 bits a channel by Qt's encoder.
// Throws an output Error when the image cannot be encoded.
std::string PngFileBytes(const QImage& image);

}  // namespace molvana
