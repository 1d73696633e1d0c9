/*
 * Encodes an image as a PNG file held in memory. PngFileBytes rejects a null image, sends images
 * with wider channels to Qt's encoder and brings the rest to a 32-bit layout. RowsOf then chooses
 * palette, RGB or RGBA rows, and PngOf wraps their compressed bytes in chunks, whose order matters
 * to a PNG reader.
 */
#include "export/png_file.h"

#include "core/error/error.h"
#include "export/png_rows.h"
#include "export/row_deflate.h"

#include <QBuffer>
#include <QByteArray>
#include <QPixelFormat>

#include <libdeflate.h>

#include <cstdint>
#include <string_view>

namespace molvana {

namespace {

// Highest byte first, as PNG stores its integers: 258 becomes 00 00 01 02.
void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    // The length counts the data alone, without type or checksum.
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out += type;
    out += data;
    // The checksum covers type and data but not the length, which is why typeStart is taken after
    // the length is written.
    AppendBigEndian(out, libdeflate_crc32(0, out.data() + typeStart, out.size() - typeStart));
}

std::string PngOf(const QImage& image, const PngRows& rows) {
    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(image.width()));
    AppendBigEndian(header, static_cast<uint32_t>(image.height()));
    header += '\x08';  // bits a sample
    header += static_cast<char>(rows.colourType);
    // The explicit size is needed because a plain C string would end at the first zero byte.
    header += std::string_view("\x00\x00\x00", 3);  // deflate, no filter, no interlace
    const std::string data = ZlibOfRows(rows.Rows(), rows.rowBytes);

    std::string png("\x89PNG\r\n\x1A\n", 8);
    // 128 covers the fixed parts: the signature takes 8 bytes and each chunk 12 besides its data,
    // so with pHYs the sum is 8 + 25 + 21 + 12 + 12 = 78.
    png.reserve(128 + 3 * rows.palette.size() + data.size());
    AppendChunk(png, "IHDR", header);
    // PLTE and pHYs must both stand before IDAT. Palette images carry no resolution.
    if (rows.colourType == 3) {
        std::string palette;
        for (const QRgb colour : rows.palette) {
            palette += static_cast<char>(qRed(colour));
            palette += static_cast<char>(qGreen(colour));
            palette += static_cast<char>(qBlue(colour));
        }
        AppendChunk(png, "PLTE", palette);
    } else if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        // The resolution, as Qt's own encoder wrote it into full-colour
        // files.
        std::string resolution;
        AppendBigEndian(resolution, static_cast<uint32_t>(image.dotsPerMeterX()));
        AppendBigEndian(resolution, static_cast<uint32_t>(image.dotsPerMeterY()));
        resolution += '\x01';  // per metre
        AppendChunk(png, "pHYs", resolution);
    }
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return png;
}

// Whether 8 bits a channel hold the image's pixels exactly.
bool EightBitChannels(const QImage& image) {
    // The widths come from the pixel format, so a format with 10 or 16 bits in a single channel is
    // enough to fail the test.
    const QPixelFormat format = image.pixelFormat();
    return format.redSize() <= 8 && format.greenSize() <= 8 && format.blueSize() <= 8 && format.alphaSize() <= 8;
}

std::string QtPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw OutputError(MessageId::kPngNotEncoded);
    return bytes.toStdString();
}

}  // namespace

std::string PngFileBytes(const QImage& image) {
    if (image.isNull()) throw OutputError(MessageId::kPngImageEmpty);
    if (!EightBitChannels(image)) return QtPng(image);
    // 32-bit pixels are read as they are (RGB32 keeps its alpha byte at
    // 0xFF); any other format is converted first.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    // RowsOf reads each pixel as a QRgb with unpremultiplied alpha, so premultiplied, indexed and
    // other layouts must be converted before it.
    const QImage pixels = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    return PngOf(pixels, RowsOf(pixels));
}

}  // namespace molvana
