// A picture as the bytes of a PNG file.
#pragma once

#include <QImage>

#include <string>

namespace molvana {

// Throws std::runtime_error when the image cannot be encoded.
std::string PngFileBytes(const QImage& image);

}  // namespace molvana
