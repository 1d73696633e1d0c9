// The drawing area on a screen with two device pixels per logical pixel
// (QT_SCALE_FACTOR=2): drawn at the screen's resolution, not a 1x picture
// blown up, and every stroke where the renderer's call puts it, scaled.
#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "ink.h"
#include "app/catalogue_list.h"
#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "qt/qt_canvas.h"
#include "recording_canvas.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Checks the window's drawing by its device pixels, at a scale that main() fixes before the
// application exists. HiDpiWindow selects a compound by name and grabs the drawing area; the first
// two tests then compare that picture with an enlarged 1x drawing and with the line calls recorded
// from the renderer. The last test needs no window and draws into a Bitmap at several ratios. The
// expected sizes and positions are logical values multiplied by the ratio.
constexpr int kRatio = 2;

// The mask drops the alpha byte. Only pure blue passes, so a pixel blended with white does not
// count.
bool IsStructureBlue(QRgb pixel) { return (pixel & 0xFFFFFF) == 0x0000FF; }

// Of the 2x2 blocks at even positions that hold ink, the share whose four
// pixels are all the same: 1 for a picture drawn at half resolution and
// doubled.
double UniformInkedBlockShare(const QImage& image, QRect area) {
    int inked = 0;
    int uniform = 0;
    // QRect's bottom() and right() are the last row and column inside, so the + 1 keeps each block
    // within the area. The area must start at even coordinates, or the blocks would straddle the
    // doubled pixels.
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1), d = image.pixel(x + 1, y + 1);
            if (IsWhite(a) && IsWhite(b) && IsWhite(c) && IsWhite(d)) continue;
            ++inked;
            uniform += a == b && a == c && a == d;
        }
    }
    // An area without ink counts as fully uniform, so a blank picture fails the upper limits below
    // instead of passing them.
    return inked == 0 ? 1.0 : static_cast<double>(uniform) / inked;
}

struct HiDpiWindow {
    WindowFixture fixture;
    // Initialised from fixture, which therefore has to be declared first.
    TForm1& form = fixture.form();

    explicit HiDpiWindow(const char* upperName) {
        fixture.ShowAndWait();
        // What every test here stands on: main() sets QT_SCALE_FACTOR=2.
        EXPECT_DOUBLE_EQ(form.DrawingArea()->devicePixelRatioF(), kRatio);
        const QList<QListWidgetItem*> found = form.UpperList()->findItems(upperName, Qt::MatchExactly);
        EXPECT_FALSE(found.isEmpty());
        form.UpperList()->setCurrentItem(found.front());  // as a user's choice: redraws
    }

    QImage DevicePicture() {
        QImage picture = form.DrawingArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Changes no pixel, only the ratio the grabbed image carries, so that one unit is one
        // device pixel.
        picture.setDevicePixelRatio(1);
        return picture;
    }
};

TEST(HiDpi, TheDrawingIsMadeAtDeviceResolutionNotBlownUp) {
    HiDpiWindow w("Tyrosin");
    const QImage picture = w.DevicePicture();
    ASSERT_EQ(picture.size(), QSize(710, 692) * kRatio);

    // The same panes drawn at 1x and doubled pixel for pixel, as the window
    // used to show them.
    Bitmap lowResolution(710, 692);
    DrawDrawingArea(lowResolution.Canvas(),
                    FindFormula(w.form.CatalogueList()->Items(), w.form.UpperList()->Item(w.form.UpperList()->ItemIndex())),
                    FindFormula(w.form.CatalogueList()->Items(), w.form.LowerList()->Item(w.form.LowerList()->ItemIndex())), 710, 692);
    // The fast transformation copies the nearest pixel, so each one becomes a block of four equal
    // pixels; smoothing would blend neighbours and spoil the share of exactly 1 expected below.
    const QImage doubled = lowResolution.Image().scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(picture, doubled);
    EXPECT_DOUBLE_EQ(UniformInkedBlockShare(doubled, doubled.rect()), 1.0);

    const double drawing = UniformInkedBlockShare(picture, picture.rect());
    // The share stays above 0 even at full resolution, because blocks wholly inside a thick stroke
    // or a filled area are uniform too.
    EXPECT_LT(drawing, 0.8);
    RecordProperty("uniform_inked_block_share", QString::number(drawing).toStdString());
    const QRect caption(300 * kRatio, 15 * kRatio, 410 * kRatio, 20 * kRatio);
    EXPECT_LT(UniformInkedBlockShare(picture, caption), 0.5);
}

TEST(HiDpi, StrokesLandWhereTheRendererPutsThemScaled) {
    for (const char* name : {"Tyrosin", "2-Butins\xc3\xa4ure", "Capillin"}) {
        SCOPED_TRACE(name);
        HiDpiWindow w(name);
        const QImage picture = w.DevicePicture();
        test::RecordingCanvas recording;
        // The same selected formula and pane origin as on screen, so the recorded coordinates are
        // logical positions in the drawing area.
        DrawStructure(recording, FindFormula(w.form.CatalogueList()->Items(), w.form.UpperList()->Item(w.form.UpperList()->ItemIndex())),
                      kPaneStartX, kPaneBaseLine);
        int lines = 0;
        for (const test::Call& call : recording.calls) {
            if (call.kind != test::Call::Kind::Line) continue;
            ++lines;
            // The middle of the line in device pixels: from (10, 20) to (30, 20) it is (20, 20),
            // doubled to (40, 40).
            const QPoint middle = (QPointF(call.a + call.c, call.b + call.d) / 2 * kRatio).toPoint();
            bool blue = false;
            // Allows two device pixels, one logical pixel, of rounding either way.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) blue |= IsStructureBlue(picture.pixel(middle + QPoint(dx, dy)));
            }
            EXPECT_TRUE(blue) << call;
        }
        // Without a recorded line the loop above would check nothing and still pass.
        EXPECT_GT(lines, 0);
    }
}

TEST(HiDpi, ABitmapKeepsLogicalCoordinatesAtAnyRatio) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Bitmap bitmap(100, 50, ratio);
        EXPECT_EQ(bitmap.Width(), 100);
        EXPECT_EQ(bitmap.Height(), 50);
        bitmap.Canvas().SetPen(2, Qt::blue);
        bitmap.Canvas().MoveTo(10, 20);
        bitmap.Canvas().LineTo(90, 20);
        const QImage& image = bitmap.Image();
        EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(100 * ratio)), static_cast<int>(std::ceil(50 * ratio))));
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
        // At ratio 1.5 this reads pixel (75, 30), on the line; the next check reads (75, 45), ten
        // logical pixels lower and clear of the stroke.
        EXPECT_TRUE(IsStructureBlue(image.pixel(QPointF(50 * ratio, 20 * ratio).toPoint())));
        EXPECT_TRUE(IsWhite(image.pixel(QPointF(50 * ratio, 30 * ratio).toPoint())));
    }
}

}  // namespace
}  // namespace molvana::testing

int main(int argc, char** argv) {
    // Both variables must be set before the QApplication is constructed, since Qt reads them while
    // starting up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Stays in scope until main returns, so it outlives every test.
    const molvana::testing::TemporarySettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
