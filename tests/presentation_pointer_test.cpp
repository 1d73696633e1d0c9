// The projector view by pointer and touch: the arrows and the cross show
// when the pointer moves or a finger touches, a click or tap on an arrow and
// a swipe over a half step that half's compound, the cross goes back to the
// window; keys and a few idle seconds hide them again.
#include <QPainter>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation_fixture.h"

namespace molvana::testing {
namespace {

// Drives the projector view with synthetic pointer, key and touch events, then checks the window's
// list selections, whether the controls are shown, and the view's picture against one painted
// directly by ExpectedSheet. OpenWith has to run before the other helpers, since it sets the view
// pointer they go through. Closing the view does not reset that pointer, so tests that loop over
// cases press Escape at the end of each and call OpenWith again. Whole-sheet comparisons need the
// controls hidden, which a fresh view, a key press, the idle time or ShownClean provides.
struct PointerWindow : PresentationWindow {
    PresentationView* view = nullptr;

    // Opens the view with upperRow and lowerRow selected.
    void OpenWith(int upperRow, int lowerRow) {
        // The rows are chosen before the view opens, so its first picture already shows this pair.
        form.UpperList()->SelectAsClicked(upperRow);
        form.LowerList()->SelectAsClicked(lowerRow);
        view = Open(form.UpperList());
        ASSERT_NE(view, nullptr);
    }

    // Steps is -1 for the arrow to the previous compound and 1 for the one to the next. The
    // reference belongs to the current view and must not be kept past its closing.
    QAbstractButton& Arrow(Half half, int steps) { return *view->Controls().StepButton(half, steps); }
    QAbstractButton& Cross() { return *view->Controls().CloseButton(); }

    std::vector<QAbstractButton*> Buttons() {
        return {&Arrow(Half::kUpper, -1), &Arrow(Half::kUpper, 1), &Arrow(Half::kLower, -1),
                &Arrow(Half::kLower, 1), &Cross()};
    }

    // Moves the pointer a little, as a user's hand does.
    void MovePointer() {
        // Static, so that successive calls alternate between two places and each one is a real
        // change of position, also across several openings of the view.
        static bool right = false;
        right = !right;
        const QPoint at = right ? QPoint(720, 410) : QPoint(700, 400);
        QTest::mouseMove(view->windowHandle(), at);
        QCoreApplication::processEvents();
    }

    void Click(QPoint at) {
        // The event goes to the native window and not to a button, so Qt itself finds the widget
        // under the point. The position is therefore in the view's coordinates, the same ones the
        // buttons' geometry uses.
        QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    // The sheet as shown, with the controls hidden as they are after the
    // idle seconds.
    QImage ShownClean() {
        view->Controls().Hide();
        return Shown();
    }
};

// Takes the image by value, so the caller's picture stays whole. Blanking the same rectangles in
// two pictures leaves only the sheet around the buttons to compare.
QImage WithoutRects(QImage image, const std::vector<QAbstractButton*>& buttons) {
    QPainter painter(&image);
    for (const QAbstractButton* button : buttons) painter.fillRect(button->geometry(), Qt::white);
    return image;
}

TEST(PresentationPointer, APointerMoveShowsTheControlsOverTheSheetAndAKeyHidesThem) {
    PointerWindow w;
    w.OpenWith(5, 7);
    const QImage sheet = ExpectedSheet(kBeamer.size(), w.form.ShownCompounds());
    EXPECT_FALSE(w.view->Controls().Shown());
    EXPECT_TRUE(w.Shown() == sheet);

    w.MovePointer();
    ASSERT_TRUE(w.view->Controls().Shown());
    const PresentationLayout layout = LayOutPresentation(w.form.ShownCompounds(), false, 1920, 1080);
    for (QAbstractButton* button : w.Buttons()) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_GE(button->width(), 44);
        EXPECT_GE(button->height(), 44);
        EXPECT_TRUE(kBeamer.contains(button->geometry()));
    }
    for (const Half half : {Half::kUpper, Half::kLower}) {
        for (const int steps : {-1, 1}) {
            // Ties the look to the effect: each arrow has to lie in the half whose compound it
            // steps.
            EXPECT_EQ(HalfAt(layout, w.Arrow(half, steps).geometry().center()), half);
        }
    }
    EXPECT_EQ(w.Cross().accessibleName(), QString::fromUtf8("Zur\u00fcck zum Fenster"));

    // Drawn over the sheet, which is unchanged around them.
    const QImage shown = w.Shown();
    for (QAbstractButton* button : w.Buttons()) {
        // Visible only says the widget is not hidden; dark pixels inside its rectangle show that
        // it was really drawn.
        EXPECT_TRUE(InkBounds(shown, button->geometry(), [](QRgb pixel) { return qRed(pixel) < 150; }).has_value());
    }
    EXPECT_TRUE(WithoutRects(shown, w.Buttons()) == WithoutRects(sheet, w.Buttons()));

    w.Press(Qt::Key_Down);
    EXPECT_FALSE(w.view->Controls().Shown());
    // The expected sheet is painted from the compounds shown after the key, so a selection changed
    // by the key is taken into account.
    EXPECT_TRUE(w.Shown() == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds()));
}

TEST(PresentationPointer, TheControlsHideAfterAFewIdleSeconds) {
    PointerWindow w;
    w.OpenWith(5, 7);
    w.MovePointer();
    ASSERT_TRUE(w.view->Controls().Shown());
    // Polls while events keep running, so the hiding can take place; the 2000 ms on top leave room
    // for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!w.view->Controls().Shown(), PresentationControls::kHideAfter.count() + 2000);
    EXPECT_TRUE(w.Shown() == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds()));
}

TEST(PresentationPointer, AClickOnAnArrowStepsItsCompound) {
    PointerWindow w;
    const int last = w.form.UpperList()->Count() - 1;
    struct Case {
        const char* what;
        int upperBefore, lowerBefore;
        Half half;
        int steps;
        int upperAfter, lowerAfter;
    };
    // The last two cases start at an end of the list and expect the row to stay put, so stepping
    // must not wrap round.
    const Case cases[] = {
        {"upper next", 5, 7, Half::kUpper, 1, 6, 7},
        {"upper previous", 5, 7, Half::kUpper, -1, 4, 7},
        {"lower next", 5, 7, Half::kLower, 1, 5, 8},
        {"lower previous", 5, 7, Half::kLower, -1, 5, 6},
        {"upper previous at the top", 0, 7, Half::kUpper, -1, 0, 7},
        {"lower next at the end", 5, last, Half::kLower, 1, 5, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.OpenWith(c.upperBefore, c.lowerBefore);
        // Taken before the pointer moves, while the controls are still hidden, so it can be
        // compared with the clean picture after the click.
        const QImage before = w.Shown();
        w.MovePointer();
        w.Click(w.Arrow(c.half, c.steps).geometry().center());
        EXPECT_EQ(w.form.UpperList()->ItemIndex(), c.upperAfter);
        EXPECT_EQ(w.form.LowerList()->ItemIndex(), c.lowerAfter);
        EXPECT_TRUE(w.view->Controls().Shown());
        const QImage after = w.ShownClean();
        EXPECT_TRUE(after == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds()));
        // The picture has to change exactly when a selection does: from 5 and 7 to 6 and 7 it must
        // differ, at the end of the list it must be the same.
        EXPECT_EQ(after != before, c.upperAfter != c.upperBefore || c.lowerAfter != c.lowerBefore);
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(PresentationPointer, ATouchSwipeStepsTheHalfItBeganIn) {
    PointerWindow w;
    QPointingDevice* touchScreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    struct Case {
        const char* what;
        Half half;
        int from, to;  // x as a share of the half's width between its arrows, in percent
        int rise;      // y travel in pixels
        int upperAfter, lowerAfter;
    };
    // A swipe to the left brings the next compound and one to the right the previous. Y grows
    // downwards, so a positive rise ends lower on the screen. The last two cases expect no step;
    // the short one covers 2 percent of the span, less than 39 pixels on this screen.
    const Case cases[] = {
        {"leftwards over the upper half", Half::kUpper, 80, 20, 0, 6, 7},
        {"rightwards over the upper half", Half::kUpper, 20, 80, 30, 4, 7},
        {"leftwards over the lower half", Half::kLower, 80, 20, -30, 5, 8},
        {"rightwards over the lower half", Half::kLower, 20, 80, 0, 5, 6},
        {"too short", Half::kLower, 50, 52, 0, 5, 7},
        {"more up than across", Half::kUpper, 60, 40, 300, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.OpenWith(5, 7);
        const QImage before = w.Shown();
        const QRect previous = w.Arrow(c.half, -1).geometry();
        const QRect next = w.Arrow(c.half, 1).geometry();
        // QRect::right() is the last column inside the rectangle, hence the 1 added. With a
        // previous arrow at x 40 and 64 wide, left is 104; if the next arrow begins at 1816, span
        // is 1712 and 80 percent lies at 104 + 1369 = 1473.
        const int left = previous.right() + 1;
        const int span = next.left() - left;
        const QPoint start(left + span * c.from / 100, previous.center().y());
        const QPoint end(left + span * c.to / 100, previous.center().y() + c.rise);
        // Each touchEvent sequence is sent when its temporary ends with the statement, so the view
        // gets a press, two moves and a release one after another. Chained into one statement they
        // would not arrive as separate steps.
        QTest::touchEvent(w.view, touchScreen).press(0, start);
        QTest::touchEvent(w.view, touchScreen).move(0, (start + end) / 2);
        QTest::touchEvent(w.view, touchScreen).move(0, end);
        QTest::touchEvent(w.view, touchScreen).release(0, end);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.form.UpperList()->ItemIndex(), c.upperAfter);
        EXPECT_EQ(w.form.LowerList()->ItemIndex(), c.lowerAfter);
        // Holds for the refused swipes too: touching the screen shows the controls even when
        // nothing is stepped.
        EXPECT_TRUE(w.view->Controls().Shown());
        const QImage after = w.ShownClean();
        EXPECT_TRUE(after == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds()));
        EXPECT_EQ(after != before, c.upperAfter != 5 || c.lowerAfter != 7);
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(PresentationPointer, TheCrossReturnsToTheWindowWithTheSelections) {
    PointerWindow w;
    QPointingDevice* touchScreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    w.OpenWith(5, 7);
    const auto tap = [&](QPoint at) {
        QTest::touchEvent(w.view, touchScreen).press(0, at);
        QTest::touchEvent(w.view, touchScreen).release(0, at);
        QCoreApplication::processEvents();
    };
    // Hidden, an arrow's place takes the first tap as a wish to see them.
    const QPoint arrow = w.Arrow(Half::kLower, 1).geometry().center();
    ASSERT_FALSE(w.view->Controls().Shown());
    tap(arrow);
    ASSERT_TRUE(w.view->Controls().Shown());
    EXPECT_EQ(w.form.LowerList()->ItemIndex(), 7);
    // The same point again, now with the controls shown, so this tap counts as a press of the
    // arrow and moves the lower list from 7 to 8.
    tap(arrow);
    ASSERT_EQ(w.form.LowerList()->ItemIndex(), 8);
    tap(w.Cross().geometry().center());

    // Asks View() and not the stored pointer, because View() first carries out pending deletions
    // and then searches the windows that are left.
    EXPECT_EQ(w.View(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w.form));
    EXPECT_EQ(w.form.UpperList()->ItemIndex(), 5);
    // The step made in the view has to remain in the window's list after the return.
    EXPECT_EQ(w.form.LowerList()->ItemIndex(), 8);
    EXPECT_TRUE(w.fixture.errors.empty());
}

}  // namespace
}  // namespace molvana::testing
