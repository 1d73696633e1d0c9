// The projector view opened, stepped through and left: F11 from every
// control and the context menu open it full screen on the window's screen;
// the arrow keys change the lists' selections; Escape and F11 go back to the
// window with them.
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/picture_menu.h"
#include "core/scene/pane.h"
#include "core/scene/presentation_sheet.h"
#include "core/scene/scene.h"
#include "app/fact_sheet.h"
#include "presentation_fixture.h"

namespace molvana::testing {
namespace {

// The tests take the view through its life: opened by F11 or the menu's action, stepped with the
// arrow keys, and closed so that View() finds nothing. Keys sent to the view change the lists in
// the window, and the sheet is then compared with one drawn directly for the compounds the form
// reports. The same comparison is made with the facts switched off and on, where the layout also
// tells which areas must hold ink. The geometry checks rely on the two screens asserted here.
TEST(Presentation, TheScreenIs1920By1080) {
    ASSERT_GE(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), kBeamer);
    EXPECT_EQ(QGuiApplication::screens()[1]->geometry(), kSecondScreen);
}

TEST(Presentation, F11OpensItFullScreenFromEveryControl) {
    PresentationWindow w;
    // The focused control sees a key before the window does, so F11 is tried from both lists and
    // from the notes, which handle keys of their own.
    for (QWidget* focus : std::vector<QWidget*>{w.form.UpperList(), w.form.LowerList(), w.form.Notes()}) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        PresentationView* view = w.Open(focus);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isFullScreen());
        EXPECT_EQ(view->geometry(), kBeamer);
        // The arrow keys and Escape can only work for a user if the view has taken the focus from
        // the control.
        EXPECT_EQ(QApplication::focusWidget(), view);
        w.Press(Qt::Key_Escape);
        EXPECT_EQ(w.View(), nullptr);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(Presentation, TheContextMenuHasTheEntry) {
    PresentationWindow w;
    QAction* present = w.form.PictureActions()->PresentAction();
    EXPECT_TRUE(w.form.PictureActions()->Menu()->actions().contains(present));
    EXPECT_EQ(present->text(), QString::fromUtf8("Pr\u00e4sentation"));
    EXPECT_EQ(present->shortcut(), QKeySequence(Qt::Key_F11));
    // Runs the action itself; neither the menu nor the shortcut takes part.
    present->trigger();
    PresentationView* view = w.View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->geometry(), kBeamer);

    // Asked again while it is open, the same view comes back.
    present->trigger();
    // All windows are counted, since View() returns the first view found and would hide a second
    // one.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* window) { return dynamic_cast<PresentationView*>(window) != nullptr; }),
              1);
}

TEST(Presentation, OpensOnTheScreenThatShowsTheWindow) {
    PresentationWindow w;
    // Moves the corner to (2020, 100), 100 pixels inside the second screen. The events are
    // processed so that the window's screen is up to date when it is read.
    w.form.move(kSecondScreen.topLeft() + QPoint(100, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.form.screen(), QGuiApplication::screens()[1]);
    PresentationView* view = w.Open(w.form.UpperList());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), kSecondScreen);
    EXPECT_EQ(view->screen(), QGuiApplication::screens()[1]);
}

TEST(Presentation, ArrowKeysStepThroughTheListsAndStopAtTheEnds) {
    PresentationWindow w;
    ListBox& upper = *w.form.UpperList();
    ListBox& lower = *w.form.LowerList();
    // Taken from the upper list but used for the lower one too, so both must have the same number
    // of rows.
    const int last = upper.Count() - 1;
    struct Step {
        const char* what;
        int upperBefore, lowerBefore;
        QKeyCombination key;
        int upperAfter, lowerAfter;
    };
    // The starting rows 5 and 7 differ, so a step in the wrong list cannot go unnoticed. At row 0
    // and at the last row a step must stay put, not wrap round.
    const Step steps[] = {
        {"Down", 5, 7, Qt::Key_Down, 6, 7},
        {"Up", 5, 7, Qt::Key_Up, 4, 7},
        {"Shift+Down", 5, 7, Qt::SHIFT | Qt::Key_Down, 5, 8},
        {"Shift+Up", 5, 7, Qt::SHIFT | Qt::Key_Up, 5, 6},
        {"Up at the top", 0, 7, Qt::Key_Up, 0, 7},
        {"Down at the end", last, 7, Qt::Key_Down, last, 7},
        {"Shift+Up at the top", 5, 0, Qt::SHIFT | Qt::Key_Up, 5, 0},
        {"Shift+Down at the end", 5, last, Qt::SHIFT | Qt::Key_Down, 5, last},
        {"Ctrl+Down", 5, 7, Qt::CTRL | Qt::Key_Down, 5, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The selections are made before opening, as a user would, and anew for each step, so the
        // steps do not build on one another.
        upper.SelectAsClicked(step.upperBefore);
        lower.SelectAsClicked(step.lowerBefore);
        ASSERT_NE(w.Open(&upper), nullptr);
        w.Press(step.key);
        EXPECT_EQ(upper.ItemIndex(), step.upperAfter);
        EXPECT_EQ(lower.ItemIndex(), step.lowerAfter);
        // Shows that the view has repainted: the lists could be right while the sheet still held
        // the previous pair.
        EXPECT_TRUE(w.Shown() == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds()));
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

// With the Steckbrief on, the sheet shows each compound's block in black
// below its structure and the relation once at the foot, and the
// structures shrink to make room; without it, nothing there.
TEST(Presentation, ShowsTheSteckbriefWhenItIsOn) {
    PresentationWindow w;
    w.Select(*w.form.UpperList(), "1-Butanol");
    w.Select(*w.form.LowerList(), "2-Butanol");
    // Both states run in one window, so the second round also shows that switching the facts on
    // reaches a view opened afterwards.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        w.form.FactSheetSwitch()->SetShown(shown);
        ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
        const QImage sheet = w.Shown();
        // Equality alone would also hold if both drawings left the facts out, so the areas below
        // are checked for ink as well.
        EXPECT_TRUE(sheet == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds(), shown));
        const PresentationLayout layout =
            LayOutPresentation(w.form.ShownCompounds(), shown, kBeamer.width(), kBeamer.height());
        if (shown) {
            for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
                // The first three lines of the half's block, across its whole width; some letter
                // ink among them is enough.
                const QRect block(half->left, half->factsTop, half->width, 3 * layout.factsLineHeight);
                EXPECT_TRUE(InkBounds(sheet, block, IsLetterInk).has_value());
            }
            const QRect foot(0, layout.relationTop, kBeamer.width(), layout.relationHeight);
            EXPECT_TRUE(InkBounds(sheet, foot, IsLetterInk).has_value());
        } else {
            // Below each structure's room, nothing.
            for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
                // Starts 2 pixels below the structure's room to leave out smoothed edges: a room
                // at 100 with height 300 is checked from row 402.
                const int top = half->roomTop + half->roomHeight + 2;
                // The upper area ends where the lower heading begins, or that name would count as
                // ink; the lower area runs to the foot of the screen.
                const int bottom = half == &layout.upper ? layout.lower.headingTop : kBeamer.height();
                EXPECT_FALSE(InkBounds(sheet, QRect(0, top, kBeamer.width(), bottom - top)).has_value());
            }
        }
        w.Press(Qt::Key_Escape);
    }
    // The last round left the facts on, so they are switched off again.
    w.form.FactSheetSwitch()->SetShown(false);
}

// Leaving by either key must give the same result, so each gets a window of its own and the same
// steps.
TEST(Presentation, EscapeAndF11ReturnToTheWindowWithTheSelections) {
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_F11)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        PresentationWindow w;
        w.Select(*w.form.UpperList(), "Ethanol");
        w.Select(*w.form.LowerList(), "Methanol");
        const int upperRow = w.form.UpperList()->ItemIndex();
        const int lowerRow = w.form.LowerList()->ItemIndex();
        const int copies = w.form.DrawingArea()->CopiesShown();
        ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
        // Two steps down in the upper list and one up in the lower, which gives the +2 and -1
        // expected below.
        w.Press(Qt::Key_Down);
        w.Press(Qt::Key_Down);
        w.Press(Qt::SHIFT | Qt::Key_Up);
        w.Press(key);

        EXPECT_EQ(w.View(), nullptr);
        // Waits until the window is active again, because focusWidget() gives nothing useful
        // before that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w.form));
        EXPECT_EQ(QApplication::focusWidget(), w.form.UpperList());
        EXPECT_EQ(w.form.UpperList()->ItemIndex(), upperRow + 2);
        EXPECT_EQ(w.form.LowerList()->ItemIndex(), lowerRow - 1);
        EXPECT_TRUE(w.form.UpperList()->currentItem()->isSelected());
        // More copies than before opening means the drawing area was painted again after the
        // selections changed.
        EXPECT_GT(w.form.DrawingArea()->CopiesShown(), copies);

        const ShownPair pair = w.form.ShownCompounds();
        Bitmap expected(kDrawingAreaWidth, kDrawingAreaHeight);
        // The formulas come from the pair now selected, so a drawing area still showing Ethanol
        // and Methanol would differ.
        DrawDrawingArea(expected.Canvas(), pair.upper.formula, pair.lower.formula, kDrawingAreaWidth, kDrawingAreaHeight);
        EXPECT_TRUE(w.fixture.PaintBoxPicture() == expected.Image());
        EXPECT_TRUE(w.fixture.errors.empty());
    }
}

}  // namespace
}  // namespace molvana::testing
