// A picture as the bytes of a PNG file.
#pragma once

#include <QImage>

#include <string>

namespace molvana {

// The image's exact pixels as a PNG file. An opaque image of at most 256
// colours (every structure pane) is written with a palette, unfiltered, and
// deflated by an encoder that finds a drawing's runs and repeated rows
// without searching (row_deflate.h); any other image in full colour.
// Throws an output Error when the image cannot be encoded.
std::string PngFileBytes(const QImage& image);

}  // namespace molvana
