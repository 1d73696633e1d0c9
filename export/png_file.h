// A picture as the bytes of a PNG file.
#pragma once

#include <QImage>

#include <string>

namespace molvana {

// The image's exact pixels as a PNG file. An opaque image of at most 256
// colours (every structure pane) is written with a palette, unfiltered and
// deflated in one pass, which is several times faster than a full-colour
// encoding; any other image in full colour. Throws an output Error when
// the image cannot be encoded.
std::string PngFileBytes(const QImage& image);

}  // namespace molvana
