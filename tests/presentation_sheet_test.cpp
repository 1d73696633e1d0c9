// The projector's sheet on a 1920 x 1080 screen: both panes fill it at one
// scale, strokes lie where the panes put them scaled, letters are more than
// twice their window height, each name is a large heading, and no drawing
// of the catalogue reaches beyond the shown rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "qt/scene_pictures.h"
#include "presentation_fixture.h"
#include "recording_canvas.h"

namespace molvana::testing {
namespace {

TEST(Presentation, FillsTheScreenWithBothPanesAtOneScale) {
    struct Screen {
        QSize size;
        bool heightBound;  // a wide screen: the panes fill its height
    };
    for (const Screen& screen : {Screen{{1920, 1080}, true}, Screen{{1024, 768}, false}, Screen{{3840, 2160}, true}}) {
        SCOPED_TRACE(screen.size.width());
        const QTransform upper = PresentedPaneTransform(screen.size, SheetPane::kUpper);
        const QTransform lower = PresentedPaneTransform(screen.size, SheetPane::kLower);
        EXPECT_TRUE(upper.type() <= QTransform::TxScale && lower.type() <= QTransform::TxScale);
        EXPECT_DOUBLE_EQ(upper.m11(), upper.m22());
        EXPECT_DOUBLE_EQ(upper.m11(), lower.m11());

        const QRectF shown(0, kShownPaneTop, kPaneWidth, kShownPaneBottom - kShownPaneTop);
        const QRectF upperPane = upper.mapRect(shown);
        const QRectF lowerPane = lower.mapRect(shown);
        // Room for a heading over each pane.
        EXPECT_GT(upperPane.top(), 0.03 * screen.size.height());
        EXPECT_GT(lowerPane.top() - upperPane.bottom(), 0.03 * screen.size.height());
        EXPECT_NEAR(upperPane.left() + upperPane.right(), screen.size.width(), 1e-6);  // centred
        if (screen.heightBound) {
            EXPECT_NEAR(lowerPane.bottom(), screen.size.height(), 1e-6);
        } else {
            EXPECT_NEAR(upperPane.left(), 0, 1e-6);
            EXPECT_NEAR(upperPane.right(), screen.size.width(), 1e-6);
        }
        EXPECT_LE(lowerPane.bottom(), screen.size.height() + 1e-6);
    }
}

struct Pair {
    const char* upper;
    const char* lower;
};
const Pair kPairs[] = {{"Tyrosin", "2-Butins\u00e4ure"}, {"Capillin", "Ethanol"}, {"Valin", "Benzoes\u00e4ure"}};

TEST(Presentation, StrokesLieWhereThePanesPutThemScaled) {
    PresentationWindow w;
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.upper);
        w.Select(*w.form.UpperList(), pair.upper);
        w.Select(*w.form.LowerList(), pair.lower);
        ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
        const QImage shown = w.Shown();
        const ShownPair compounds = w.form.ShownCompounds();
        for (const auto& [pane, compound] : {std::pair{SheetPane::kUpper, compounds.upper},
                                             std::pair{SheetPane::kLower, compounds.lower}}) {
            const QTransform toScreen = PresentedPaneTransform(kBeamer.size(), pane);
            test::RecordingCanvas recording;
            DrawStructure(recording, compound.formula, kPaneStartX, kPaneBaseLine);
            int lines = 0;
            for (const test::Call& call : recording.calls) {
                if (call.kind != test::Call::Kind::Line) continue;
                ++lines;
                const QPoint middle = toScreen.map(QPointF(call.a + call.c, call.b + call.d) / 2).toPoint();
                EXPECT_TRUE(IsBlue(shown.pixel(middle))) << call << " at " << middle.x() << "," << middle.y();
            }
            EXPECT_GT(lines, 0);
        }
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(Presentation, LettersAreMoreThanTwiceTheirWindowHeight) {
    PresentationWindow w;
    w.Select(*w.form.UpperList(), "Ethanol");
    const QImage window = w.fixture.PaintBoxPicture();
    ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
    const QImage shown = w.Shown();
    const QTransform toScreen = PresentedPaneTransform(kBeamer.size(), SheetPane::kUpper);

    test::RecordingCanvas recording;
    DrawStructure(recording, w.form.ShownCompounds().upper.formula, kPaneStartX, kPaneBaseLine);
    int labels = 0;
    int windowHeight = 0;
    for (const test::Call& call : recording.calls) {
        if (call.kind != test::Call::Kind::Text || call.text.size() != 1) continue;
        SCOPED_TRACE(call.text);
        const QRect cell(call.a, call.b, 12, 17);
        const std::optional<QRect> small = InkBounds(window, cell, IsLetterInk);
        const std::optional<QRect> large =
            InkBounds(shown, toScreen.mapRect(QRectF(cell)).toAlignedRect().adjusted(-2, -2, 2, 2), IsLetterInk);
        ASSERT_TRUE(small && large);
        EXPECT_GE(large->height(), 2 * small->height());
        RecordProperty("label_" + std::to_string(labels) + "_ink_heights",
                       std::to_string(small->height()) + " -> " + std::to_string(large->height()));
        windowHeight = std::max(windowHeight, small->height());
        ++labels;
    }
    EXPECT_GT(labels, 2);

    // Each name as a heading over its pane, larger still.
    const QRectF shownRows(0, kShownPaneTop, kPaneWidth, kShownPaneBottom - kShownPaneTop);
    const QRect upperPane = toScreen.mapRect(shownRows).toRect();
    const QRect lowerPane = PresentedPaneTransform(kBeamer.size(), SheetPane::kLower).mapRect(shownRows).toRect();
    for (const QRect band : {QRect(QPoint(0, 0), QPoint(1919, upperPane.top() - 1)),
                             QRect(QPoint(0, upperPane.bottom() + 1), QPoint(1919, lowerPane.top() - 1))}) {
        const std::optional<QRect> heading = InkBounds(shown, band, IsAnyInk);
        ASSERT_TRUE(heading);
        EXPECT_GE(heading->height(), 3 * windowHeight);
        RecordProperty("heading_ink_height", heading->height());
        EXPECT_NEAR(heading->left(), toScreen.map(QPointF(kPaneStartX, 0)).x(), 8);
    }
}

// The shown rows hold every caption and structure of the catalogue: the
// sheet leaves nothing out.
TEST(Presentation, EveryCompoundLiesWithinTheShownRows) {
    for (const Compound& compound : Compounds()) {
        const QImage pane = Rgb32(PictureImage(PanePicture(compound.formula)));
        const std::optional<QRect> ink = InkBounds(pane, pane.rect(), IsAnyInk);
        ASSERT_TRUE(ink) << compound.name;
        EXPECT_GE(ink->top(), kShownPaneTop) << compound.name;
        EXPECT_LT(ink->bottom(), kShownPaneBottom) << compound.name;
    }
}
}  // namespace
}  // namespace molvana::testing
