// The projector view on a 1920 x 1080 screen: F11 and the context menu open
// it full screen on the window's screen; both panes drawn in vectors more
// than twice their window size, each under its name; the arrow keys step
// through the lists; Escape and F11 go back to the window with those
// selections.
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "app/picture_menu.h"
#include "app/presentation_sheet.h"
#include "app/presentation_view.h"
#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "qt/scene_pictures.h"
#include "recording_canvas.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Key events are sent to a real main window and to the view it opens, and the view is then grabbed
// as an image. That image is checked against a sheet drawn directly by DrawPresentationSheet, or
// against the calls DrawStructure makes, mapped through PresentedPaneTransform to the place on the
// screen where their ink must lie. PresentationWindow carries the usual order: select, open, press
// or grab, leave, and View() then finds nothing. It all rests on main choosing the platform and
// its screens before the QApplication exists.
const QRect kBeamer(0, 0, 1920, 1080);
// Starts at x = 1920, where the first screen ends, so a window moved to (2020, 100) has its corner
// on this one. Both rectangles must agree with the screens the platform is configured with.
const QRect kSecondScreen(1920, 0, 1280, 1024);

// The mask drops the alpha byte, so 0xFFFFFFFF and 0x00FFFFFF both count as white.
bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }
// The limits accept a nearly full blue and refuse smoothed edges: (0, 0, 255) passes, while blue
// half mixed with white, about (128, 128, 255), does not.
bool IsBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60; }
// Letters are black, smoothed to greys; the blue strokes never are grey.
bool IsLetterInk(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) < 160; }

// Smallest rectangle around the pixels isInk accepts within area, or nothing if there are none. It
// grows by uniting one-pixel rectangles: ink at (3, 4) and (7, 5) gives left 3, top 4, width 5,
// height 2.
std::optional<QRect> InkBounds(const QImage& image, QRect area, bool (*isInk)(QRgb)) {
    std::optional<QRect> bounds;
    // Clipping keeps image.pixel within the image. An area wholly outside becomes empty, the loops
    // do not run and the result is empty too.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(image.pixel(x, y))) continue;
            bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Counts strokes, letters and their faintest smoothed edges, for checks on whether a row is
// touched at all.
bool IsAnyInk(QRgb pixel) { return !IsWhite(pixel); }

// QImage's == takes images of different formats as unequal, so a grabbed picture is brought to the
// format ExpectedSheet draws in before the two are compared.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The sheet as the view should show it for two compounds.
QImage ExpectedSheet(QSize screen, const ShownPair& pair) {
    // The same format as Rgb32 gives, so that == compares the pixels.
    QImage image(screen, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground has to be filled before anything is
    // drawn.
    image.fill(Qt::white);
    QtCanvas canvas(&image);
    DrawPresentationSheet(canvas, screen, pair.upper, pair.lower);
    // The canvas draws into image, so drawing is ended before the image is handed back.
    canvas.End();
    return image;
}

// The window under test and the steps taken with it. Shown and Press use View() without a check,
// so they need an open view; tests assert the result of Open first.
struct PresentationWindow {
    WindowFixture fixture;
    // Must stay below fixture: members are initialised in the order they are declared, and this
    // reference is taken from the fixture.
    TForm1& form = fixture.form();

    PresentationWindow() {
        fixture.ShowAndWait();
        // Without an active window QApplication::focusWidget() is null, and Open falls back on it
        // when no widget is given.
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }

    // Finds the open view among the top-level windows, or gives nullptr. A widget closed with
    // deleteLater stays in that list until its DeferredDelete event is delivered, so these events
    // are sent first. A pointer kept from before the view closed may therefore dangle after this
    // call.
    PresentationView* View() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* view = dynamic_cast<PresentationView*>(window)) return view;
        }
        return nullptr;
    }

    // Selects a row by its full name. The match must be exact: a search for a contained text
    // ignores case by default and would find "Ethanol" in "Methanol" as well. The ASSERT leaves
    // this helper, not the test that called it, which goes on with the old selection.
    void Select(ListBox& list, const char* utf8Name) {
        const QList<QListWidgetItem*> found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << utf8Name;
        list.SelectAsClicked(list.row(found.front()));
    }

    // Opens the view by F11 in the window and waits for it.
    PresentationView* Open(QWidget* focus = nullptr) {
        (void)QTest::qWaitForWindowActive(&form);
        // The key goes to the given control, or else to whichever has the focus, so a test can
        // show that F11 works from there.
        QTest::keyClick(focus != nullptr ? focus : QApplication::focusWidget(), Qt::Key_F11);
        PresentationView* view = View();
        // A missing view is passed on as nullptr, for the caller's ASSERT_NE to report.
        if (view != nullptr) (void)QTest::qWaitForWindowExposed(view);
        // Lets events still queued from showing the view run before a test grabs it.
        QCoreApplication::processEvents();
        return view;
    }

    QImage Shown() { return Rgb32(View()->grab().toImage()); }

    void Press(QKeyCombination key) { QTest::keyClick(View(), key.key(), key.keyboardModifiers()); }
};

// Checks the ground the other tests stand on: with other screens, their geometry checks would fail
// without showing why. The count is asserted first because screens()[1] is read below.
TEST(Presentation, TheScreenIs1920By1080) {
    ASSERT_GE(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), kBeamer);
    EXPECT_EQ(QGuiApplication::screens()[1]->geometry(), kSecondScreen);
}

// A key press reaches the focused control first, and a text field or a list may handle keys
// itself, so the lists and the memo are tried in turn. One window serves all three rounds, so each
// Escape must really close the view.
TEST(Presentation, F11OpensItFullScreenFromEveryControl) {
    PresentationWindow w;
    for (QWidget* focus : std::vector<QWidget*>{w.form.Listbox3, w.form.ListBox2, w.form.Memo1}) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        PresentationView* view = w.Open(focus);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isFullScreen());
        EXPECT_EQ(view->geometry(), kBeamer);
        // The view must take the focus, or keys typed by the user would still go to the window
        // behind it.
        EXPECT_EQ(QApplication::focusWidget(), view);
        w.Press(Qt::Key_Escape);
        EXPECT_EQ(w.View(), nullptr);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(Presentation, TheContextMenuHasTheEntry) {
    PresentationWindow w;
    QAction* present = w.form.PictureActions->PresentAction();
    EXPECT_TRUE(w.form.PictureActions->Menu()->actions().contains(present));
    EXPECT_EQ(present->text(), QString::fromUtf8("Pr\u00e4sentation"));
    EXPECT_EQ(present->shortcut(), QKeySequence(Qt::Key_F11));
    // Triggering the action runs it without opening the menu or pressing the shortcut.
    present->trigger();
    PresentationView* view = w.View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->geometry(), kBeamer);

    // Asked again while it is open, the same view comes back.
    present->trigger();
    // Counted over all top-level windows, because View() stops at the first view it finds and
    // would not notice a second.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* window) { return dynamic_cast<PresentationView*>(window) != nullptr; }),
              1);
}

TEST(Presentation, OpensOnTheScreenThatShowsTheWindow) {
    PresentationWindow w;
    w.form.move(kSecondScreen.topLeft() + QPoint(100, 100));
    QCoreApplication::processEvents();
    // Asserted before the view opens: were the window still on the first screen, the checks below
    // would say nothing about following it.
    ASSERT_EQ(w.form.screen(), QGuiApplication::screens()[1]);
    PresentationView* view = w.Open(w.form.Listbox3);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), kSecondScreen);
    EXPECT_EQ(view->screen(), QGuiApplication::screens()[1]);
}

// The panes grow until the height or the width of the screen stops them. At 1920 x 1080, a ratio
// of about 1.78, it is the height; at 1024 x 768, about 1.33, the width. 3840 x 2160 has the first
// ratio at twice the size.
TEST(Presentation, FillsTheScreenWithBothPanesAtOneScale) {
    struct Screen {
        QSize size;
        bool heightBound;  // a wide screen: the panes fill its height
    };
    for (const Screen& screen : {Screen{{1920, 1080}, true}, Screen{{1024, 768}, false}, Screen{{3840, 2160}, true}}) {
        SCOPED_TRACE(screen.size.width());
        const QTransform upper = PresentedPaneTransform(screen.size, SheetPane::kUpper);
        const QTransform lower = PresentedPaneTransform(screen.size, SheetPane::kLower);
        // QTransform's types are ordered by complexity, so at most TxScale means moved and scaled,
        // with no rotation, shear or perspective.
        EXPECT_TRUE(upper.type() <= QTransform::TxScale && lower.type() <= QTransform::TxScale);
        // Equal factors across and down keep the structures undistorted; the next check gives both
        // panes the same factor, so their sizes can be compared.
        EXPECT_DOUBLE_EQ(upper.m11(), upper.m22());
        EXPECT_DOUBLE_EQ(upper.m11(), lower.m11());

        // The rows of a pane the sheet shows, in the pane's own coordinates. Mapping them through
        // each transform gives the panes' places on the screen.
        const QRectF shown(0, kShownPaneTop, kPaneWidth, kShownPaneBottom - kShownPaneTop);
        const QRectF upperPane = upper.mapRect(shown);
        const QRectF lowerPane = lower.mapRect(shown);
        // Room for a heading over each pane.
        EXPECT_GT(upperPane.top(), 0.03 * screen.size.height());
        // The lower heading stands in the gap between the panes. On 1080 rows, 3 % is 32.4 pixels.
        EXPECT_GT(lowerPane.top() - upperPane.bottom(), 0.03 * screen.size.height());
        EXPECT_NEAR(upperPane.left() + upperPane.right(), screen.size.width(), 1e-6);  // centred
        if (screen.heightBound) {
            EXPECT_NEAR(lowerPane.bottom(), screen.size.height(), 1e-6);
        } else {
            EXPECT_NEAR(upperPane.left(), 0, 1e-6);
            EXPECT_NEAR(upperPane.right(), screen.size.width(), 1e-6);
        }
        // Matters for the width-bound screen, where nothing above has checked that the two panes
        // also fit the height.
        EXPECT_LE(lowerPane.bottom(), screen.size.height() + 1e-6);
    }
}

struct Pair {
    const char* upper;
    const char* lower;
};
// Names as they stand in the lists. Select looks for them exactly, so a renamed compound fails
// there.
const Pair kPairs[] = {{"Tyrosin", "2-Butins\u00e4ure"}, {"Capillin", "Ethanol"}, {"Valin", "Benzoes\u00e4ure"}};

// DrawStructure is recorded at the origin a pane uses, and the middle of each recorded line,
// mapped to the screen, must be blue in the grabbed sheet. This ties the view to the window's
// drawing code without comparing whole pictures.
TEST(Presentation, StrokesLieWhereThePanesPutThemScaled) {
    PresentationWindow w;
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.upper);
        w.Select(*w.form.Listbox3, pair.upper);
        w.Select(*w.form.ListBox2, pair.lower);
        ASSERT_NE(w.Open(w.form.Listbox3), nullptr);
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
                // The middle is halved in floating point, so half pixels survive until after
                // scaling. A line from (10, 20) to (30, 45) has its middle at (20, 32.5).
                const QPoint middle = toScreen.map(QPointF(call.a + call.c, call.b + call.d) / 2).toPoint();
                EXPECT_TRUE(IsBlue(shown.pixel(middle))) << call << " at " << middle.x() << "," << middle.y();
            }
            // Without this, a structure that recorded no line would pass with nothing checked.
            EXPECT_GT(lines, 0);
        }
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(Presentation, LettersAreMoreThanTwiceTheirWindowHeight) {
    PresentationWindow w;
    w.Select(*w.form.Listbox3, "Ethanol");
    // Taken before the view opens, as the small picture the large letters are measured against.
    const QImage window = w.fixture.PaintBoxPicture();
    ASSERT_NE(w.Open(w.form.Listbox3), nullptr);
    const QImage shown = w.Shown();
    const QTransform toScreen = PresentedPaneTransform(kBeamer.size(), SheetPane::kUpper);

    test::RecordingCanvas recording;
    DrawStructure(recording, w.form.ShownCompounds().upper.formula, kPaneStartX, kPaneBaseLine);
    int labels = 0;
    int windowHeight = 0;
    for (const test::Call& call : recording.calls) {
        // Labels of one character only, since the cell below is sized for a single letter.
        if (call.kind != test::Call::Kind::Text || call.text.size() != 1) continue;
        SCOPED_TRACE(call.text);
        const QRect cell(call.a, call.b, 12, 17);
        const std::optional<QRect> small = InkBounds(window, cell, IsLetterInk);
        // The mapped cell is rounded outwards and widened by 2 pixels, so that smoothing at a
        // letter's edge is not cut off.
        const std::optional<QRect> large =
            InkBounds(shown, toScreen.mapRect(QRectF(cell)).toAlignedRect().adjusted(-2, -2, 2, 2), IsLetterInk);
        ASSERT_TRUE(small && large);
        // A letter with 9 rows of ink in the window needs at least 18 here.
        EXPECT_GE(large->height(), 2 * small->height());
        // The running number keeps the keys apart; a repeated key would replace the earlier value
        // in the report.
        RecordProperty("label_" + std::to_string(labels) + "_ink_heights",
                       std::to_string(small->height()) + " -> " + std::to_string(large->height()));
        windowHeight = std::max(windowHeight, small->height());
        ++labels;
    }
    // At least three letters must have been measured, so the loop cannot pass by skipping its
    // calls.
    EXPECT_GT(labels, 2);

    // Each name as a heading over its pane, larger still.
    const QRectF shownRows(0, kShownPaneTop, kPaneWidth, kShownPaneBottom - kShownPaneTop);
    const QRect upperPane = toScreen.mapRect(shownRows).toRect();
    const QRect lowerPane = PresentedPaneTransform(kBeamer.size(), SheetPane::kLower).mapRect(shownRows).toRect();
    // The bands are the full-width strips above the upper pane and between the two. QRect built
    // from two points includes both, hence 1919 and the steps of one row that keep the panes' own
    // ink out.
    for (const QRect band : {QRect(QPoint(0, 0), QPoint(1919, upperPane.top() - 1)),
                             QRect(QPoint(0, upperPane.bottom() + 1), QPoint(1919, lowerPane.top() - 1))}) {
        const std::optional<QRect> heading = InkBounds(shown, band, IsAnyInk);
        ASSERT_TRUE(heading);
        EXPECT_GE(heading->height(), 3 * windowHeight);
        RecordProperty("heading_ink_height", heading->height());
        // The heading starts where the pane's structure starts. The 8 pixels allow for the space a
        // glyph leaves at its left.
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
        // bottom() is the last inked row and kShownPaneBottom the first row not shown, so the
        // comparison is strict here and not at the top.
        EXPECT_LT(ink->bottom(), kShownPaneBottom) << compound.name;
    }
}

TEST(Presentation, ArrowKeysStepThroughTheListsAndStopAtTheEnds) {
    PresentationWindow w;
    ListBox& upper = *w.form.Listbox3;
    ListBox& lower = *w.form.ListBox2;
    // Also used as the lower list's last row below, so the test relies on both lists having the
    // same length.
    const int last = upper.Count() - 1;
    struct Step {
        const char* what;
        int upperBefore, lowerBefore;
        QKeyCombination key;
        int upperAfter, lowerAfter;
    };
    // Rows 5 and 7 differ, so a key acting on the wrong list shows up. Plain arrows move the upper
    // list, Shift moves the lower one, and Ctrl+Down must change neither.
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
        // Both selections are set anew for each step, so no step depends on the one before.
        upper.SelectAsClicked(step.upperBefore);
        lower.SelectAsClicked(step.lowerBefore);
        ASSERT_NE(w.Open(&upper), nullptr);
        w.Press(step.key);
        EXPECT_EQ(upper.ItemIndex(), step.upperAfter);
        EXPECT_EQ(lower.ItemIndex(), step.lowerAfter);
        // The lists alone would not show a view that forgot to repaint; the sheet must match one
        // drawn for the new pair.
        EXPECT_TRUE(w.Shown() == ExpectedSheet(kBeamer.size(), w.form.ShownCompounds()));
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

// A new window for each key, so that the second round does not start from the first one's
// selections.
TEST(Presentation, EscapeAndF11ReturnToTheWindowWithTheSelections) {
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_F11)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        PresentationWindow w;
        w.Select(*w.form.Listbox3, "Ethanol");
        w.Select(*w.form.ListBox2, "Methanol");
        const int upperRow = w.form.Listbox3->ItemIndex();
        const int lowerRow = w.form.ListBox2->ItemIndex();
        // Remembered to show later that the drawing area was painted again, not merely left with
        // its old picture.
        const int copies = w.form.PaintBox1->CopiesShown();
        ASSERT_NE(w.Open(w.form.Listbox3), nullptr);
        w.Press(Qt::Key_Down);
        w.Press(Qt::Key_Down);
        w.Press(Qt::SHIFT | Qt::Key_Up);
        w.Press(key);

        EXPECT_EQ(w.View(), nullptr);
        // The focus returns with the activation, so this wait has to come before focusWidget() is
        // read.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w.form));
        EXPECT_EQ(QApplication::focusWidget(), w.form.Listbox3);
        // Two Down keys move the upper list by +2 and one Shift+Up the lower by -1, counted from
        // the rows read above. Ethanol must therefore have two rows below it and Methanol one
        // above.
        EXPECT_EQ(w.form.Listbox3->ItemIndex(), upperRow + 2);
        EXPECT_EQ(w.form.ListBox2->ItemIndex(), lowerRow - 1);
        // In a list widget the current item and the selected one are separate states, so the right
        // row could be current without being highlighted.
        EXPECT_TRUE(w.form.Listbox3->currentItem()->isSelected());
        EXPECT_GT(w.form.PaintBox1->CopiesShown(), copies);

        const ShownPair pair = w.form.ShownCompounds();
        Bitmap expected(kDrawingAreaWidth, kDrawingAreaHeight);
        // Draws the window's picture directly from the formulas now selected, for a pixel-by-pixel
        // comparison.
        DrawDrawingArea(expected.Canvas(), pair.upper.formula, pair.lower.formula, kDrawingAreaWidth, kDrawingAreaHeight);
        EXPECT_TRUE(w.fixture.PaintBoxPicture() == expected.Image());
        EXPECT_TRUE(w.fixture.errors.empty());
    }
}

}  // namespace
}  // namespace molvana::testing

int main(int argc, char** argv) {
    // Has to come before the QApplication, which reads the variable while it is constructed. The
    // macro is a string literal joined to the text before it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MOLVANA_SCREENS_JSON);
    QApplication application(argc, argv);
    // A fixed style keeps the controls' look independent of the desktop the tests run on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ::testing::InitGoogleTest(&argc, argv);
    // The result becomes the exit code, which is not zero if a test failed.
    return RUN_ALL_TESTS();
}
