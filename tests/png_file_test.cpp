// The PNG encoder: every picture decodes to exactly the pixels it was made
// from, as a palette image when it has at most 256 colours and in full
// colour otherwise.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <libdeflate.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "qt/scene_pictures.h"
#include "core/error/error.h"
#include "export/png_file.h"

namespace molvana::test {
namespace {

// Runs PngFileBytes on catalogue drawings and on small images built by hand, and looks at each
// result from two sides. Qt's own reader turns the bytes back into an image for the pixel
// comparison, while the other helpers read the raw file for its colour type and its compressed
// data. For the size comparison the joined IDAT data is inflated to the encoder's filtered rows,
// and those same rows are deflated again, so both sizes come from identical input.
QImage Decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

// The colour type byte of the IHDR chunk: 3 palette, 2 RGB, 6 RGBA.
int ColourType(const std::string& png) { return static_cast<unsigned char>(png.at(25)); }

// PNG stores chunk lengths with the most significant byte first, so the bytes 0, 0, 1, 2 give 258.
// The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the bytes
// read before it.
uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The zlib stream of a PNG file: its IDAT chunks' data, joined.
std::string ImageData(const std::string& png) {
    std::string data;
    // Chunks begin after the 8-byte signature. Each takes 12 bytes besides its data: 4 for the
    // length, 4 for the type and 4 for the checksum.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t size = BigEndianAt(png, at);
        if (png.compare(at + 4, 4, "IDAT") == 0) data += png.substr(at + 8, size);
        at += 12 + size;
    }
    return data;
}

// The same rows as libdeflate deflates them at its level 6, the encoder
// the files had before.
size_t LevelSixSize(const std::string& zlib, size_t rowsSize) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    std::vector<uint8_t> rows(rowsSize);
    size_t size = 0;
    // A size other than the caller's means the rows are not laid out as it assumed; 0 then reports
    // that no comparison is possible.
    if (libdeflate_zlib_decompress(decompressor.get(), zlib.data(), zlib.size(), rows.data(), rows.size(), &size) !=
            LIBDEFLATE_SUCCESS ||
        size != rowsSize)
        return 0;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), &libdeflate_free_compressor);
    std::vector<uint8_t> out(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    return libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), out.data(), out.size());
}

bool SamePixels(const QImage& a, const QImage& b) {
    // Both sides are brought to one format first, because a palette file is decoded into another
    // format than the drawing had.
    return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(PngFile, EveryCataloguePictureDecodesToItsExactPixelsFromAPaletteAtItsOwnSize) {
    const auto compounds = Compounds();
    for (size_t row = 0; row < compounds.size(); ++row) {
        const QImage image = PictureImage(PanePicture(compounds[row].formula));
        const std::string png = PngFileBytes(image);
        // A structure scaled to fit its pane is smoothed, and may need more
        // colours than a palette holds.
        if (FitFactor(compounds[row].formula, kPaneWidth) == 1) {
            ASSERT_EQ(ColourType(png), 3) << "row " << row;
        }
        ASSERT_TRUE(SamePixels(Decoded(png), image)) << "row " << row;
    }
}

TEST(PngFile, CataloguePicturesTogetherAreNoLargerThanLibdeflateAtLevelSixMakesThem) {
    size_t ours = 0;
    size_t levelSix = 0;
    for (const Compound& compound : Compounds()) {
        const QImage image = PictureImage(PanePicture(compound.formula));
        const std::string png = PngFileBytes(image);
        // Only palette files fit the row size used below: one filter byte and then one byte a
        // pixel, so 301 bytes for a row of 300 pixels.
        if (ColourType(png) != 3) continue;
        const std::string zlib = ImageData(png);
        const size_t reference = LevelSixSize(zlib, static_cast<size_t>(image.height()) * (image.width() + 1));
        ASSERT_GT(reference, 0u) << compound.formula;
        ours += zlib.size();
        levelSix += reference;
    }
    // The sums are compared, so a single picture may come out larger if the others make up for it.
    EXPECT_LE(ours, levelSix);
}

TEST(PngFile, FallsBackToFullColourBeyond256ColoursOrWithTransparency) {
    QImage many(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        // Splitting x over red and green keeps all 300 colours distinct: x = 43 gives (43, 0, 7)
        // and x = 299 gives (43, 1, 7).
        many.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
        many.setPixel(x, 1, qRgb(0, 0, 0));
    }
    QImage exactly256(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) exactly256.setPixel(x, 0, qRgb(x, 255 - x, 0));
    QImage translucent(4, 4, QImage::Format_ARGB32);
    // A single colour, so the alpha and not the number of colours rules out plain RGB here.
    translucent.fill(qRgba(10, 20, 30, 128));

    struct Case {
        const char* name;
        QImage image;
        int colourType;
    };
    for (const Case& c : {Case{"300 colours", many, 2}, Case{"256 colours", exactly256, 3},
                          Case{"translucent", translucent, 6}}) {
        const std::string png = PngFileBytes(c.image);
        EXPECT_EQ(ColourType(png), c.colourType) << c.name;
        EXPECT_TRUE(SamePixels(Decoded(png), c.image)) << c.name;
    }
}

TEST(PngFile, KeepsChannelsOfMoreThanEightBits) {
    QImage deep(2, 1, QImage::Format_RGBA64);
    // These samples do not survive a detour through eight bits: 0x1234 cut to 0x12 would come back
    // as 0x1212.
    deep.setPixelColor(0, 0, QColor::fromRgba64(0x1234, 0x5678, 0x9ABC, 0xFFFF));
    deep.setPixelColor(1, 0, QColor::fromRgba64(0x0001, 0xFFFE, 0x8000, 0x7FFF));
    const std::string png = PngFileBytes(deep);
    EXPECT_EQ(static_cast<unsigned char>(png.at(24)), 16) << "bits a sample";
    const QImage decoded = Decoded(png).convertToFormat(QImage::Format_RGBA64);
    for (int x = 0; x < 2; ++x) EXPECT_EQ(decoded.pixelColor(x, 0).rgba64(), deep.pixelColor(x, 0).rgba64()) << x;
}

TEST(PngFile, FullColourFilesKeepTheImagesResolution) {
    QImage image(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) image.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
    // The two axes differ, so a swap of them would show.
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(11811);
    const QImage decoded = Decoded(PngFileBytes(image));
    EXPECT_EQ(decoded.dotsPerMeterX(), 5906);
    EXPECT_EQ(decoded.dotsPerMeterY(), 11811);
}

TEST(PngFile, RefusesAnEmptyImage) { EXPECT_THROW(PngFileBytes(QImage()), Error); }

}  // namespace
}  // namespace molvana::test
