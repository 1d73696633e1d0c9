// The PNG encoder: every picture decodes to exactly the pixels it was made
// from, as a palette image when it has at most 256 colours and in full
// colour otherwise.
#include <QImage>

#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "qt/scene_pictures.h"
#include "core/error/error.h"
#include "export/png_file.h"

namespace molvana::test {
namespace {

QImage Decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

// The colour type byte of the IHDR chunk: 3 palette, 2 RGB, 6 RGBA.
int ColourType(const std::string& png) { return static_cast<unsigned char>(png.at(25)); }

bool SamePixels(const QImage& a, const QImage& b) {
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

TEST(PngFile, FallsBackToFullColourBeyond256ColoursOrWithTransparency) {
    QImage many(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        many.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
        many.setPixel(x, 1, qRgb(0, 0, 0));
    }
    QImage exactly256(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) exactly256.setPixel(x, 0, qRgb(x, 255 - x, 0));
    QImage translucent(4, 4, QImage::Format_ARGB32);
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

TEST(PngFile, RefusesAnEmptyImage) { EXPECT_THROW(PngFileBytes(QImage()), Error); }

}  // namespace
}  // namespace molvana::test
