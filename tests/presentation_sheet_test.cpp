// The projector's sheet as it reaches a 1920 x 1080 screen: each structure
// as large as its half allows, both at one scale, strokes where the layout
// puts them, letters at least 4 % of the screen's height for a small pair,
// and each name as a large heading above its structure.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/scene/pane.h"
#include "core/scene/presentation_sheet.h"
#include "presentation_fixture.h"
#include "recording_canvas.h"

namespace molvana::testing {
namespace {

struct Pair {
    const char* upper;
    const char* lower;
};

PresentationLayout LayoutShown(TForm1& form, bool withFacts = false) {
    const ShownPair pair = form.ShownCompounds();
    return LayOutPresentation(pair, withFacts, kBeamer.width(), kBeamer.height());
}

// The blue of each structure on the screen covers the box the layout gives
// it: the structure fills its half as laid out, at the pair's one scale.
TEST(Presentation, EachStructureFillsItsHalfAtOneScale) {
    PresentationWindow w;
    for (const Pair& pair : {Pair{"Methan", "Ethan"}, Pair{"(Z)-Octadec-9-ens\u00e4ure", "Hexadecans\u00e4ure"},
                             Pair{"Milchs\u00e4ure", "Benzoes\u00e4ure"}}) {
        SCOPED_TRACE(pair.upper);
        w.Select(*w.form.UpperList(), pair.upper);
        w.Select(*w.form.LowerList(), pair.lower);
        ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
        const QImage shown = w.Shown();
        const PresentationLayout layout = LayoutShown(w.form);
        for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
            const double s = layout.structureScale;
            const QRectF expected(QPointF(half->cursorX + s * half->ink.left, half->cursorY + s * half->ink.top),
                                  QPointF(half->cursorX + s * half->ink.right, half->cursorY + s * half->ink.bottom));
            const std::optional<QRect> blue = InkBounds(shown, expected.toAlignedRect().adjusted(-4, -4, 4, 4), IsBlue);
            ASSERT_TRUE(blue);
            // The measured box reaches the pen's width beyond a stroke's end
            // on every side; the blue lies within it and spans most of it.
            EXPECT_TRUE(expected.adjusted(-2, -2, 2, 2).contains(QRectF(*blue)));
            EXPECT_GT(blue->width(), expected.width() - 2 * 16 * s);
            // The whole half is the structure's: above the heading's line and
            // beside the room there is no blue.
            const std::optional<QRect> allBlue =
                InkBounds(shown, QRect(half->left, half->roomTop, half->width, half->roomHeight), IsBlue);
            EXPECT_EQ(allBlue, blue);
        }
        // A structure reaches its half's width or its room's height, or its
        // letters are as large as they get.
        bool fills = 13 * layout.structureScale >= 0.1 * kBeamer.height() - 0.01;
        for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
            fills = fills || half->ink.Width() * layout.structureScale >= half->width - 2 ||
                    half->ink.Height() * layout.structureScale >= half->roomHeight - 2;
        }
        EXPECT_TRUE(fills);
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(Presentation, StrokesLieWhereTheLayoutPutsThem) {
    PresentationWindow w;
    for (const Pair& pair : {Pair{"Tyrosin", "2-Butins\u00e4ure"}, Pair{"Capillin", "Ethanol"}}) {
        SCOPED_TRACE(pair.upper);
        w.Select(*w.form.UpperList(), pair.upper);
        w.Select(*w.form.LowerList(), pair.lower);
        ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
        const QImage shown = w.Shown();
        const ShownPair compounds = w.form.ShownCompounds();
        const PresentationLayout layout = LayoutShown(w.form);
        for (const auto& [half, compound] :
             {std::pair{&layout.upper, compounds.upper}, std::pair{&layout.lower, compounds.lower}}) {
            test::RecordingCanvas recording;
            DrawStructure(recording, compound.formula, 0, 0);
            int lines = 0;
            for (const test::Call& call : recording.calls) {
                if (call.kind != test::Call::Kind::Line) continue;
                ++lines;
                const QPointF middle = QPointF(call.a + call.c, call.b + call.d) / 2 * layout.structureScale;
                const QPoint onScreen = (QPointF(half->cursorX, half->cursorY) + middle).toPoint();
                EXPECT_TRUE(IsBlue(shown.pixel(onScreen))) << call << " at " << onScreen.x() << "," << onScreen.y();
            }
            EXPECT_GT(lines, 0);
        }
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

// From the back row: every element letter of a small pair at least 4 % of
// the screen's height in its label's line, its ink the window's scaled as
// one; each name a large heading above its structure.
TEST(Presentation, LettersReachFourPercentOfTheScreen) {
    PresentationWindow w;
    w.Select(*w.form.UpperList(), "Ethanol");
    w.Select(*w.form.LowerList(), "Methanol");
    const QImage window = w.fixture.PaintBoxPicture();
    ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
    const QImage shown = w.Shown();
    const PresentationLayout layout = LayoutShown(w.form);
    const double s = layout.structureScale;
    EXPECT_GE(15 * s, 0.04 * kBeamer.height());

    test::RecordingCanvas recording;
    DrawStructure(recording, w.form.ShownCompounds().upper.formula, kPaneStartX, kPaneBaseLine);
    int labels = 0;
    int windowHeight = 0;
    for (const test::Call& call : recording.calls) {
        if (call.kind != test::Call::Kind::Text || call.text.size() != 1) continue;
        SCOPED_TRACE(call.text);
        const QRect cell(call.a, call.b, 12, 17);
        const std::optional<QRect> small = InkBounds(window, cell, IsLetterInk);
        const QPointF corner(layout.upper.cursorX + s * (call.a - kPaneStartX),
                             layout.upper.cursorY + s * (call.b - kPaneBaseLine));
        const QRect largeCell = QRectF(corner, QSizeF(12 * s, 17 * s)).toAlignedRect().adjusted(-3, -3, 3, 3);
        const std::optional<QRect> large = InkBounds(shown, largeCell, IsLetterInk);
        ASSERT_TRUE(small && large);
        EXPECT_GE(large->height(), std::floor(s * small->height()) - 2);
        RecordProperty("label_" + std::to_string(labels) + "_ink_heights",
                       std::to_string(small->height()) + " -> " + std::to_string(large->height()));
        windowHeight = std::max(windowHeight, small->height());
        ++labels;
    }
    EXPECT_GT(labels, 2);

    for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
        const std::optional<QRect> heading =
            InkBounds(shown, QRect(half->left, half->headingTop, half->width / 2, layout.headingHeight),
                      [](QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 40 && qRed(pixel) < 160; });
        ASSERT_TRUE(heading);
        EXPECT_GE(heading->height(), 3 * windowHeight);
        EXPECT_NEAR(heading->left(), half->left, 8);
        RecordProperty("heading_ink_height", heading->height());
    }
}

}  // namespace
}  // namespace molvana::testing
