// An image's pixels as the rows of a PNG file, each row its filter byte
// (0, none) and then its pixels.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace molvana {

struct PngRows {
    int colourType;             // 3 palette, 2 RGB, 6 RGBA; 8 bits a sample
    std::vector<QRgb> palette;  // with colour type 3
    size_t rowBytes;            // the filter byte included
    size_t size;
    // Every byte is written, so none is set beforehand.
    std::unique_ptr<uint8_t[]> bytes;

    std::span<const uint8_t> Rows() const { return {bytes.get(), size}; }
};

// The pixels of an image in a 32-bit format with unpremultiplied alpha
// (RGB32 or ARGB32): as palette indexes when it is opaque and has at most
// 256 colours, otherwise as RGB bytes when it is opaque and as RGBA bytes
// when it is not.
PngRows RowsOf(const QImage& pixels);

}  // namespace molvana
