// What the drawing area shows: both panes drawn by the first paint, redrawn
// at once and once per change of selection, captions where they belong, and
// the exporter's PNG with the window's own pixels.
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ink.h"
#include "core/scene/pane.h"
#include "export/picture_bytes.h"
#include "app/catalogue_list.h"
#include "qt/fonts.h"
#include "recording_canvas.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Runs the real form inside a WindowFixture and judges it by two things: how many copies the
// drawing area has shown, and the pixels of the picture taken from it. Apart from the arithmetic
// check of PaneOffset, each test builds its own window, so no selection carries over from one test
// to the next. A typical run shows the window, selects rows by mouse or key, takes the picture and
// compares bands of rows or looks for ink in a rectangle. The bands rest on the layout: the upper
// pane owns rows 0 to 295 and the lower pane rows 296 to 691 of a 692-row area.
constexpr int kPaneOffset = 296;  // (692 - 100) / 2

// Compares whole 32-bit pixels over the width of a, so both pictures must be in a 32-bit format
// and b at least as wide as a. The row numbers are not checked here; callers must keep them inside
// both pictures.
bool RowsEqual(const QImage& a, int rowA, const QImage& b, int rowB) {
    return std::equal(reinterpret_cast<const QRgb*>(a.constScanLine(rowA)),
                      reinterpret_cast<const QRgb*>(a.constScanLine(rowA)) + a.width(),
                      reinterpret_cast<const QRgb*>(b.constScanLine(rowB)));
}

// Stops at the first differing row, and zero rows count as equal. Both arguments may be the same
// picture, which is how one pane is held against the other.
bool BandsEqual(const QImage& a, int topA, const QImage& b, int topB, int rows) {
    for (int row = 0; row < rows; ++row) {
        if (!RowsEqual(a, topA + row, b, topB + row)) return false;
    }
    return true;
}

// Matches the whole name and takes the first hit if a name occurs twice. An absent name gives -1,
// which callers must rule out before ClickRow, because no item exists at that row.
int RowOf(const ListBox& list, const char* utf8Name) {
    const auto found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    return found.isEmpty() ? -1 : list.row(found.front());
}

// Scrolls first because visualItemRect is measured in the viewport: the centre of a row that is
// out of view lies outside it, and the click would miss the row.
void ClickRow(ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

// The lower pane's offset halves the height less 100, truncating toward zero.
TEST(Painting, PaneOffsetTruncatesTowardZero) {
    // The odd heights below 100 tell truncation from rounding down: 95 gives -5 / 2 = -2 where
    // rounding down gives -3, and 97 gives -3 / 2 = -1 instead of -2. Above 100 the two agree, as
    // 593 / 2 = 296 for height 693.
    const std::pair<int32_t, int32_t> cases[] = {{692, 296}, {693, 296}, {100, 0}, {97, -1}, {95, -2}, {0, -50}};
    for (const auto& [height, offset] : cases) EXPECT_EQ(PaneOffset(height), offset) << height;
}

TEST(Painting, TheFirstDrawingComesFromTheFirstPaintNotFromFormShow) {
    WindowFixture fixture;
    TForm1& f = fixture.form();
    f.show();  // runs FormShow, which selects in both lists
    // The selection is already made while the copy count is still zero, so whatever is drawn later
    // cannot have come from FormShow itself.
    EXPECT_EQ(f.UpperList()->ItemIndex(), 0);
    EXPECT_EQ(f.DrawingArea()->CopiesShown(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Being exposed does not mean that the paint has been handled, so pending events are run
    // before the count is read.
    QCoreApplication::processEvents();
    // At least one and not exactly one, since the window system may ask for more than one paint
    // while a window appears.
    EXPECT_GE(f.DrawingArea()->CopiesShown(), 1);

    // The upper pane shows the first name of the sorted list, the lower the second.
    const QImage picture = fixture.PaintBoxPicture();
    // The rectangles start 60 rows below their pane's top, under the caption that begins at row
    // 20, so the ink found has to come from the structure.
    EXPECT_TRUE(InkBounds(picture, QRect(0, 60, 710, 200)).has_value());
    EXPECT_TRUE(InkBounds(picture, QRect(0, 60 + kPaneOffset, 710, 200)).has_value());
    EXPECT_TRUE(fixture.errors.empty());
}

// The four changes run in one window and build on each other. With the upper list starting at row
// 0 and the lower at row 1, the rows go: upper 0 to 1, lower 1 to 4, upper 1 to 4, lower 4 to 5.
// Each step therefore measures its own starting row and picture anew.
TEST(Painting, AUsersSelectionRedrawsAtOnceOnceAndOnlyItsPaneChanges) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();

    struct Change {
        const char* how;
        ListBox* list;
        bool upper;
        bool keyboard;
    };
    for (const Change& change : {Change{"key in upper list", f.UpperList(), true, true},
                                 Change{"mouse in lower list", f.LowerList(), false, false},
                                 Change{"mouse in upper list", f.UpperList(), true, false},
                                 Change{"key in lower list", f.LowerList(), false, true}}) {
        SCOPED_TRACE(change.how);
        // Taken ahead of the copy count, so that anything taking the picture might add to the
        // count is not blamed on the selection.
        const QImage before = fixture.PaintBoxPicture();
        const int copiesBefore = f.DrawingArea()->CopiesShown();
        const int rowBefore = change.list->ItemIndex();
        if (change.keyboard) {
            change.list->setFocus();
            QTest::keyClick(change.list, Qt::Key_Down);
        } else {
            ClickRow(*change.list, rowBefore + 3);
        }
        // Drawn before any event is processed, by one copy.
        EXPECT_EQ(f.DrawingArea()->CopiesShown(), copiesBefore + 1);
        EXPECT_EQ(change.list->ItemIndex(), rowBefore + (change.keyboard ? 1 : 3));

        const QImage after = fixture.PaintBoxPicture();
        // The two bands cover the whole area without overlap: 296 rows from the top, then the
        // remaining 692 - 296 = 396.
        const bool upperSame = BandsEqual(before, 0, after, 0, kPaneOffset);
        const bool lowerSame = BandsEqual(before, kPaneOffset, after, kPaneOffset, 692 - kPaneOffset);
        // Demands a difference in the changed pane as well as equality in the other one, so a
        // redraw that still shows the old compound fails too.
        EXPECT_EQ(upperSame, !change.upper);
        EXPECT_EQ(lowerSame, change.upper);
    }
}

TEST(Painting, SelectingByProgramOrClearingDrawsNothing) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    // The count is compared right after both calls, with no events run in between, so it catches
    // drawing done from within SetItemIndex.
    const int copies = f.DrawingArea()->CopiesShown();
    f.UpperList()->SetItemIndex(5);
    f.LowerList()->SetItemIndex(6);
    EXPECT_EQ(f.DrawingArea()->CopiesShown(), copies);

    // A single-selection list keeps its selection: a control-click on the
    // selected row neither clears it nor draws.
    const QRect selected = f.UpperList()->visualItemRect(f.UpperList()->item(5));
    QTest::mouseClick(f.UpperList()->viewport(), Qt::LeftButton, Qt::ControlModifier, selected.center());
    EXPECT_EQ(f.UpperList()->ItemIndex(), 5);
    EXPECT_EQ(f.DrawingArea()->CopiesShown(), copies);
}

// "2-Butinsäure" is CH3-CðC-COOH; its caption shows "#" for the triple bond
// and ends 20 pixels from the right edge, its top at y 20 and y H + 20.
TEST(Painting, CaptionsEndTwentyPixelsFromTheRightEdgeAtTheirPaneTops) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    // The names are written as UTF-8 bytes, which RowOf decodes; \xc3\xa4 is the umlaut.
    const int row = RowOf(*f.UpperList(), "2-Butins\xc3\xa4ure");
    ASSERT_GE(row, 0);
    ClickRow(*f.UpperList(), row);
    // Uses the row found in the upper list, which is right as long as both lists hold the same
    // names in the same order.
    ClickRow(*f.LowerList(), row);
    const QImage picture = fixture.PaintBoxPicture();

    const QFontMetrics metrics(MakeFont("Verdana", 13));
    const int hashWidth = metrics.horizontalAdvance("CH3-C#C-COOH");
    // The literal is split after \xb0 because a hex escape takes every hex digit that follows, and
    // the C of "C-COOH" is one.
    const int ethWidth = metrics.horizontalAdvance(QString::fromUtf8("CH3-C\xc3\xb0" "C-COOH"));
    // Were both texts equally wide, the width check below could not tell which of the two
    // characters was drawn.
    ASSERT_NE(hashWidth, ethWidth);
    for (int top : {20, kPaneOffset + 20}) {
        SCOPED_TRACE(top);
        // The caption band holds nothing but the caption.
        const std::optional<QRect> ink = InkBounds(picture, QRect(300, top - 4, 410, metrics.height() + 4));
        ASSERT_TRUE(ink.has_value());
        // QRect::right() is the last column inside the rectangle, hence the extra 1: a caption
        // that ends at x 690 has its last ink near column 689.
        EXPECT_NEAR(ink->right(), 710 - 20 - 1, 2);
        // The caption's y is the top of its line of text, not of its letters. Capitals begin
        // lower, by the ascent less the height of a capital.
        EXPECT_NEAR(ink->top(), top + metrics.ascent() - metrics.capHeight(), 2);
        EXPECT_NEAR(ink->width(), hashWidth, 3);
    }
}

TEST(Painting, TheSameCompoundInBothListsDrawsTheLowerPaneShiftedByH) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    for (const char* name : {"Tyrosin", "Benzen", "2-Butins\xc3\xa4ure", "D-(+)-Allose"}) {
        SCOPED_TRACE(name);
        const int row = RowOf(*f.UpperList(), name);
        ASSERT_GE(row, 0);
        ClickRow(*f.UpperList(), row);
        ClickRow(*f.LowerList(), row);
        const QImage picture = fixture.PaintBoxPicture();
        // Compares rows 0 to 295 with rows 296 to 591 of the same picture, so it holds caption and
        // structure to the same shift.
        EXPECT_TRUE(BandsEqual(picture, 0, picture, kPaneOffset, kPaneOffset));
        // The 692 - 592 = 100 rows left at the bottom have no counterpart in the upper pane and
        // must be blank.
        EXPECT_FALSE(InkBounds(picture, QRect(0, 2 * kPaneOffset, 710, 692 - 2 * kPaneOffset)).has_value());
    }
}

// Projects p onto the line through a and b and clamps the result to the segment, so a point beyond
// an end is measured to that end. With a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, clamped
// to 1, and the distance is 5. A segment of zero length would divide by zero, so t is set to 0 and
// the distance is that to a.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    const double t = lengthSquared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Masks out the alpha byte and wants the exact colour, so a pixel blended with the background does
// not count.
bool IsStructureBlue(QRgb pixel) { return (pixel & 0xFFFFFF) == 0x0000FF; }

// Every stroke, ring and label of the renderer's calls lands on the pixels
// the calls name, and no blue pixel lies anywhere else.
TEST(Painting, StrokesRingsAndLabelsLandWhereTheRendererPutsThem) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    for (const char* name : {"Tyrosin", "2-Butins\xc3\xa4ure", "Benzoes\xc3\xa4ureethylester", "Capillin"}) {
        SCOPED_TRACE(name);
        const int row = RowOf(*f.UpperList(), name);
        ASSERT_GE(row, 0);
        ClickRow(*f.UpperList(), row);
        const QImage picture = fixture.PaintBoxPicture();
        // Runs the renderer a second time, for the same formula and at the upper pane's start,
        // into a canvas that keeps the calls. They say where the pixels of the window's picture
        // ought to be.
        test::RecordingCanvas recording;
        DrawStructure(recording, FindFormula(f.CatalogueList()->Items(), f.UpperList()->Item(row)), kPaneStartX, kPaneBaseLine);

        std::vector<std::pair<QPointF, QPointF>> segments;
        std::vector<std::pair<QPointF, double>> circles;
        for (const test::Call& call : recording.calls) {
            if (call.kind == test::Call::Kind::Line) {
                const QPointF a(call.a, call.b), b(call.c, call.d);
                segments.emplace_back(a, b);
                const QPoint middle = ((a + b) / 2).toPoint();
                bool blueAtMiddle = false;
                // Looks at the 3 x 3 pixels around the middle because it may fall between two
                // pixels: ends at x 10 and 15 give 12.5, which toPoint rounds to 13.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) blueAtMiddle |= IsStructureBlue(picture.pixel(middle + QPoint(dx, dy)));
                }
                EXPECT_TRUE(blueAtMiddle) << call;
            } else if (call.kind == test::Call::Kind::Ellipse) {
                // The call names the corners of the ring's bounding box. The radius comes from the
                // width alone, so rings are taken to be circles.
                const QPointF centre((call.a + call.c) / 2.0, (call.b + call.d) / 2.0);
                const double radius = (call.c - call.a) / 2.0;
                circles.emplace_back(centre, radius);
                // A strip of five rows around the ring's upper edge, two columns wider than the
                // ring on either side, is enough to find where its top lies.
                const std::optional<QRect> ink = InkBounds(picture, QRect(call.a - 2, call.b - 2, call.c - call.a + 4, 5));
                ASSERT_TRUE(ink.has_value()) << call;
                EXPECT_NEAR(ink->top(), call.b, 2) << call;
            } else {
                // A label's exact shape depends on the font, so some ink in a box of 10 x 14
                // pixels at its place is enough.
                EXPECT_TRUE(InkBounds(picture, QRect(call.a, call.b, 10, 14)).has_value()) << call;
            }
        }
        // The reverse check: each pure blue pixel must be explained by a recorded stroke or ring.
        // It stays within the upper pane because the calls were recorded for that pane alone.
        for (int y = 0; y < kPaneOffset; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!IsStructureBlue(picture.pixel(x, y))) continue;
                // The half pixel moves the point from the pixel's corner to its centre.
                const QPointF p(x + 0.5, y + 0.5);
                bool nearStroke = false;
                for (const auto& [a, b] : segments) nearStroke = nearStroke || DistanceToSegment(p, a, b) <= 2.0;
                for (const auto& [centre, radius] : circles) {
                    // For a ring, what matters is the distance to its circumference: the distance
                    // to the centre less the radius, whichever is larger.
                    nearStroke = nearStroke || std::abs(std::hypot(p.x() - centre.x(), p.y() - centre.y()) - radius) <= 2.0;
                }
                // An assertion that ends the test at the first stray pixel; a misplaced stroke
                // would otherwise report each of its pixels.
                ASSERT_TRUE(nearStroke) << "stray blue pixel at " << x << "," << y;
            }
        }
    }
}

// The exporter's PNG is the upper pane as the window draws it.
TEST(Painting, ThePngPictureHasTheUpperPanesPixels) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    for (const char* name : {"Tyrosin", "Propinal", "Ethyl-2-methyl-3-oxo-3-phenylpropanoat"}) {
        SCOPED_TRACE(name);
        const int row = RowOf(*f.UpperList(), name);
        ASSERT_GE(row, 0);
        ClickRow(*f.UpperList(), row);
        const QImage window = fixture.PaintBoxPicture();
        const std::string formula = FindFormula(f.CatalogueList()->Items(), f.UpperList()->Item(row));
        const std::string png = PictureBytes({formula, {}, Format::kPng, 1, {}});
        // Converted to 32 bits per pixel because BandsEqual reads the rows as QRgb.
        const QImage exported =
            QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
                .convertToFormat(QImage::Format_RGB32);
        // Must hold before the bands are compared, since BandsEqual does not check that its rows
        // exist.
        ASSERT_EQ(exported.size(), QSize(710, 346));
        // Stops at row 296, where the window's lower pane takes over. The picture's last 346 - 296
        // = 50 rows have no match in the window and must be blank.
        EXPECT_TRUE(BandsEqual(window, 0, exported, 0, kPaneOffset));
        EXPECT_FALSE(InkBounds(exported, QRect(0, kPaneOffset, 710, 346 - kPaneOffset)).has_value());
    }
}

// A chain too long for the window's panes is drawn smaller in each: its
// strokes and letters run from the start cursor to where the caption ends,
// and the caption keeps its place and size.
TEST(Painting, AChainLongerThanThePaneIsDrawnSmallerToFitIt) {
    // Builds a chain with the given number of carbons, at least 2: one in CH3, one in COOH and the
    // rest in CH2 groups. chain(18) thus holds 16 of those.
    auto chain = [](int carbons) {
        std::string formula = "CH3-";
        for (int i = 2; i < carbons; ++i) formula += "CH2-";
        return formula + "COOH";
    };
    // The list alternates formula and name. These names carry the umlaut as the single byte \xe4,
    // unlike the UTF-8 names used to search the lists in the other tests.
    WindowFixture fixture({chain(18), "Stearins\xe4ure", chain(16), "Palmitins\xe4ure"});
    fixture.ShowAndWait();
    const QImage picture = fixture.PaintBoxPicture();
    const QFontMetrics metrics(MakeFont("Verdana", 13));
    for (int top : {0, kPaneOffset}) {
        SCOPED_TRACE(top);
        const std::optional<QRect> structure = InkBounds(picture, QRect(0, top + 40, 710, 200));
        ASSERT_TRUE(structure.has_value());
        EXPECT_GE(structure->left(), 25);
        EXPECT_LE(structure->right(), 710 - 20);
        // The lower limit keeps the chain from being shrunk more than needed: its right end must
        // lie between 678 and 690, close to where the caption ends.
        EXPECT_GE(structure->right(), 710 - 20 - 12);
        const std::optional<QRect> caption = InkBounds(picture, QRect(0, top + 16, 710, metrics.height() + 4));
        ASSERT_TRUE(caption.has_value());
        EXPECT_NEAR(caption->right(), 710 - 20 - 1, 2);
        // A caption scaled down along with its chain would fail here, as its letters would be
        // lower than the capitals of the unscaled font.
        EXPECT_NEAR(caption->height(), metrics.capHeight(), 2);
    }
    EXPECT_TRUE(fixture.errors.empty());
}

}  // namespace
}  // namespace molvana::testing
