#include "export/png_rows.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace molvana {

namespace {

// Pixels compared with the row above at a time.
constexpr int kPixelsCompared = 16;

const QRgb* RowAt(const QImage& pixels, int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)); }

PngRows Sized(int colourType, size_t rowBytes, int height) {
    const size_t size = rowBytes * static_cast<size_t>(height);
    return {colourType, {}, rowBytes, size, std::make_unique_for_overwrite<uint8_t[]>(size)};
}

// The image as palette indexes, or nothing when it has transparent pixels
// or more than 256 colours.
std::optional<PngRows> PaletteRows(const QImage& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
    const size_t rowBytes = static_cast<size_t>(width) + 1;
    const size_t pixelBytes = static_cast<size_t>(width) * sizeof(QRgb);
    PngRows out = Sized(3, rowBytes, height);
    uint8_t* next = out.bytes.get();
    QHash<QRgb, uint8_t> indexes;
    // Runs of one colour are the rule; only a change of colour is looked
    // up. The first pixel never equals this colour.
    QRgb lastColour = ~RowAt(pixels, 0)[0];
    uint8_t lastIndex = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* row = RowAt(pixels, y);
        // Most rows of a drawing repeat the one above: white, or crossed by
        // the same vertical strokes.
        if (y > 0 && std::memcmp(row, RowAt(pixels, y - 1), pixelBytes) == 0) {
            std::memcpy(next, next - rowBytes, rowBytes);
            next += rowBytes;
            continue;
        }
        *next++ = 0;
        const QRgb* above = y > 0 ? RowAt(pixels, y - 1) : nullptr;
        for (int x = 0; x < width;) {
            // A row that differs from the one above mostly differs in a
            // few places: a sloping stroke's edge, a letter's curve.
            const int end = std::min(x + kPixelsCompared, width);
            if (above && std::memcmp(row + x, above + x, static_cast<size_t>(end - x) * sizeof(QRgb)) == 0) {
                std::memcpy(next, next - rowBytes, static_cast<size_t>(end - x));
                next += end - x;
                x = end;
                continue;
            }
            for (; x < end; ++x) {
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
    }
    return out;
}

bool Opaque(const QImage& pixels) {
    if (pixels.format() == QImage::Format_RGB32) return true;
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* row = RowAt(pixels, y);
        for (int x = 0; x < width; ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

PngRows TrueColourRows(const QImage& pixels) {
    const bool opaque = Opaque(pixels);
    const size_t samples = opaque ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(pixels.width()) * samples + 1;
    PngRows out = Sized(opaque ? 2 : 6, rowBytes, pixels.height());
    uint8_t* next = out.bytes.get();
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* row = RowAt(pixels, y);
        *next++ = 0;
        for (int x = 0; x < width; ++x) {
            *next++ = static_cast<uint8_t>(qRed(row[x]));
            *next++ = static_cast<uint8_t>(qGreen(row[x]));
            *next++ = static_cast<uint8_t>(qBlue(row[x]));
            if (!opaque) *next++ = static_cast<uint8_t>(qAlpha(row[x]));
        }
    }
    return out;
}

}  // namespace

PngRows RowsOf(const QImage& pixels) {
    if (std::optional<PngRows> indexed = PaletteRows(pixels)) return std::move(*indexed);
    return TrueColourRows(pixels);
}

}  // namespace molvana
