#include "export/png_file.h"

#include "core/error/error.h"
#include "export/row_deflate.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace molvana {

namespace {

struct PaletteImage {
    std::vector<QRgb> palette;
    std::vector<uint8_t> rows;  // each row: filter type 0, then one index per pixel
};

// The image as palette indexes, or nothing when it has transparent pixels
// or more than 256 colours.
std::optional<PaletteImage> ToPalette(const QImage& image) {
    // 32-bit pixels are read as they are (RGB32 keeps its alpha byte at
    // 0xFF); any other format is converted first.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage pixels = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    PaletteImage out;
    out.rows.resize(static_cast<size_t>(height) * (static_cast<size_t>(width) + 1));
    uint8_t* next = out.rows.data();
    QHash<QRgb, uint8_t> indexes;
    if (width == 0 || height == 0) return std::nullopt;
    // Runs of one colour are the rule; only a change of colour is looked
    // up. The first pixel never equals this colour.
    QRgb lastColour = ~reinterpret_cast<const QRgb*>(pixels.constScanLine(0))[0];
    uint8_t lastIndex = 0;
    const size_t rowBytes = static_cast<size_t>(width) + 1;
    const size_t pixelBytes = static_cast<size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        // Most rows of a drawing repeat the one above: white, or crossed by
        // the same vertical strokes.
        if (y > 0 && std::memcmp(row, pixels.constScanLine(y - 1), pixelBytes) == 0) {
            std::memcpy(next, next - rowBytes, rowBytes);
            next += rowBytes;
            continue;
        }
        *next++ = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = row[x];
            if (colour != lastColour) {
                if (qAlpha(colour) != 255) return std::nullopt;
                auto found = indexes.constFind(colour);
                if (found == indexes.constEnd()) {
                    if (out.palette.size() == 256) return std::nullopt;
                    found = indexes.insert(colour, static_cast<uint8_t>(out.palette.size()));
                    out.palette.push_back(colour);
                }
                lastColour = colour;
                lastIndex = *found;
            }
            *next++ = lastIndex;
        }
    }
    return out;
}

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out += type;
    out += data;
    AppendBigEndian(out, libdeflate_crc32(0, out.data() + typeStart, out.size() - typeStart));
}

std::string PalettePng(const QImage& image, const PaletteImage& indexed) {
    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(image.width()));
    AppendBigEndian(header, static_cast<uint32_t>(image.height()));
    header += std::string_view("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filter, no interlace
    std::string palette;
    for (const QRgb colour : indexed.palette) {
        palette += static_cast<char>(qRed(colour));
        palette += static_cast<char>(qGreen(colour));
        palette += static_cast<char>(qBlue(colour));
    }
    const std::string data = ZlibOfRows(indexed.rows, static_cast<size_t>(image.width()) + 1);

    std::string png("\x89PNG\r\n\x1A\n", 8);
    png.reserve(64 + palette.size() + data.size());
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "PLTE", palette);
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return png;
}

std::string FullColourPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw OutputError(Msg("molvana-draw", "cannot make the PNG picture: it could not be encoded"));
    return bytes.toStdString();
}

}  // namespace

std::string PngFileBytes(const QImage& image) {
    if (image.isNull()) throw OutputError(Msg("molvana-draw", "cannot make the PNG picture: the image is empty"));
    if (const std::optional<PaletteImage> indexed = ToPalette(image)) return PalettePng(image, *indexed);
    return FullColourPng(image);
}

}  // namespace molvana
