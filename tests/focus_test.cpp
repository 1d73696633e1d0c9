// Which control has the keyboard focus shows: a dotted focus rectangle on
// the current row of the focused list, a quieter selection colour in the
// other, a caret in the notes. A name cut short shows whole as a tooltip.
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include "app/platform/list_item_delegate.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

QImage Grab(QWidget* widget, QRect area) {
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The selected row of a list as it looks on screen.
QImage SelectedRow(ListBox& list) {
    return Grab(list.viewport(), list.visualItemRect(list.currentItem()));
}

// How many pixels of the row's top edge and left edge differ from the row's
// inside colour (descenders may reach the bottom edge, text never these).
int OutlineDots(const QImage& row) {
    const QRgb inside = row.pixel(1, row.height() / 2);  // left of the text
    int dots = 0;
    for (int x = 0; x < row.width(); ++x) dots += row.pixel(x, 0) != inside;
    for (int y = 0; y < row.height(); ++y) dots += row.pixel(0, y) != inside;
    return dots;
}

struct FocusWindow {
    WindowFixture fixture;
    TForm1& form = fixture.form();
    FocusWindow() {
        fixture.ShowAndWait();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};

TEST(Focus, TheFocusedListOutlinesItsRowAndTheOtherShowsAQuieterSelection) {
    FocusWindow w;
    struct Case {
        const char* focus;
        ListBox* focused;
        ListBox* other;
    };
    for (const Case& c : {Case{"upper", w.form.UpperList(), w.form.LowerList()}, Case{"lower", w.form.LowerList(), w.form.UpperList()}}) {
        SCOPED_TRACE(c.focus);
        w.Focus(c.focused);
        const QImage focusedRow = SelectedRow(*c.focused);
        const QImage otherRow = SelectedRow(*c.other);
        const QColor active = focusedRow.pixelColor(1, focusedRow.height() / 2);
        const QColor quiet = otherRow.pixelColor(1, otherRow.height() / 2);
        EXPECT_EQ(quiet, kInactiveHighlight);
        EXPECT_GT(std::abs(active.blue() - quiet.blue()) + std::abs(active.red() - quiet.red()), 60) << active.name().toStdString();
        EXPECT_GT(OutlineDots(focusedRow), focusedRow.width() / 2);
        EXPECT_EQ(OutlineDots(otherRow), 0);
    }
}

TEST(Focus, TheNotesShowACaretAndAFocusRectangleWhenFocused) {
    FocusWindow w;
    QWidget* notes = w.form.Notes()->viewport();
    const QRect firstLine(0, 0, 30, 16);
    w.Focus(w.form.UpperList());
    const QImage unfocused = Grab(notes, notes->rect());
    w.Focus(w.form.Notes());
    ASSERT_TRUE(w.form.Notes()->hasFocus());
    const QImage focused = Grab(notes, notes->rect());
    EXPECT_NE(focused.copy(firstLine), unfocused.copy(firstLine));  // the caret
    EXPECT_EQ(OutlineDots(unfocused), 0);
    EXPECT_GT(OutlineDots(focused), (focused.width() + focused.height()) / 3);
    // The text itself is drawn as before.
    const QRect middle(40, 40, 100, 60);
    EXPECT_EQ(focused.copy(middle), unfocused.copy(middle));
}

// Asks the list for the tooltip of a row, as hovering does.
QString ToolTipOf(ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(Focus, OnlyNamesCutShortShowATooltipWithTheWholeName) {
    FocusWindow w;
    ListBox& list = *w.form.UpperList();
    int cut = 0;
    for (int row = 0; row < list.count(); ++row) {
        const QString name = list.item(row)->text();
        const bool fits = list.fontMetrics().horizontalAdvance(name) < list.viewport()->width() - 10;
        const QString tip = ToolTipOf(list, row);
        if (fits) {
            EXPECT_NE(tip, name) << name.toStdString();
        } else if (list.fontMetrics().horizontalAdvance(name) > list.viewport()->width()) {
            EXPECT_EQ(tip, name);
            ++cut;
        }
    }
    EXPECT_GE(cut, 3);
}

}  // namespace
}  // namespace molvana::testing
