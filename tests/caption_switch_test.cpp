// The "Halbstrukturformel" entry: off at start with the window pixel for
// pixel as before; on, only the captions change, to the school book's
// C₆H₅–COOH, and off again the window is as it was.
#include <QAction>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

#include "app/caption_switch.h"
#include "app/fact_sheet.h"
#include "app/picture_menu.h"
#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "ink.h"
#include "picture_test_support.h"
#include "picture_window.h"
#include "qt/qt_canvas.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// ASSERT_FALSE leaves only this helper, so after a missing name the calling test runs on with the
// old selection.
void Select(ListBox& list, const char* utf8Name) {
    const QList<QListWidgetItem*> found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << utf8Name;
    list.SelectAsClicked(list.row(found.front()));
}

// The band of a pane's caption: its top rows, right of the structures' start.
QRect CaptionBand(int paneTop) { return QRect(kDrawingAreaWidth / 2, paneTop + kCaptionTop, kDrawingAreaWidth / 2, 17); }

TEST(CaptionSwitch, OnlyTheCaptionsChangeToTheSchoolBooksForm) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& form = fixture.form();
    QAction* entry = form.CaptionStyleSwitch()->Action();
    EXPECT_EQ(entry->text(), QStringLiteral("Halbstrukturformel"));
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());
    EXPECT_TRUE(form.PictureActions()->Menu()->actions().contains(entry));

    Select(*form.UpperList(), "Benzoes\u00e4ure");
    Select(*form.LowerList(), "2-Butins\u00e4ure");
    // The yardstick for the rest of the test: the switched picture is compared with it, and so is
    // the one after switching back.
    const QImage off = fixture.PaintBoxPicture();
    const ShownPair pair = form.ShownCompounds();
    Bitmap before(kDrawingAreaWidth, kDrawingAreaHeight);
    // The same two formulas are drawn once more without the window and without naming a caption
    // style, which gives the default captions to compare with.
    DrawDrawingArea(before.Canvas(), pair.upper.formula, pair.lower.formula, kDrawingAreaWidth, kDrawingAreaHeight);
    // QImage's comparison also takes in the pixel format, so the bitmap is converted first.
    EXPECT_TRUE(off == before.Image().convertToFormat(QImage::Format_RGB32));

    entry->trigger();
    EXPECT_TRUE(entry->isChecked());
    const QImage on = fixture.PaintBoxPicture();
    const int lowerTop = PaneOffset(kDrawingAreaHeight);
    for (const int paneTop : {0, lowerTop}) {
        const QRect band = CaptionBand(paneTop);
        // Checked pane by pane, so a switch that reached one caption alone would fail.
        EXPECT_FALSE(on.copy(band) == off.copy(band));
        // Each caption still ends at the right margin.
        const std::optional<QRect> ink = InkBounds(on, band);
        // A band without ink has no bounds, and reading them below would be undefined.
        ASSERT_TRUE(ink);
        EXPECT_NEAR(ink->right(), kDrawingAreaWidth - kCaptionRightMargin, 2);
    }
    // Outside the captions' bands, every pixel as before.
    QImage rest = on;
    // Painting on a QImage detaches it from its copies, so the two originals keep their captions;
    // the first is needed whole at the end.
    QImage restOff = off;
    for (QImage* image : {&rest, &restOff})
        for (const int paneTop : {0, lowerTop}) {
            QPainter painter(image);
            painter.fillRect(CaptionBand(paneTop), Qt::white);
        }
    EXPECT_TRUE(rest == restOff);

    entry->trigger();
    EXPECT_TRUE(fixture.PaintBoxPicture() == off);
    EXPECT_TRUE(fixture.errors.empty());
}

// Copied, saved and printed, the pictures write the captions as the window
// shows them at the time.
using CaptionPictures = PictureWindow;

TEST_F(CaptionPictures, CopySaveAndPrintWriteTheCaptionsAsTheWindowShowsThem) {
    Select(*form().UpperList(), "Benzoes\u00e4ure");
    Select(*form().LowerList(), "2-Butins\u00e4ure");
    struct Style {
        bool schoolBook;
        const char* upper;
        const char* lower;
    };
    // The plain style comes again last, so that captions stuck in the school book form would show.
    const Style styles[] = {
        {false, "(C6H6)-COOH", "CH3-C#C-COOH"},
        {true, "C\u2086H\u2085\u2013COOH", "CH\u2083\u2013C\u2261C\u2013COOH"},
        {false, "(C6H6)-COOH", "CH3-C#C-COOH"},
    };
    for (const Style& style : styles) {
        SCOPED_TRACE(style.schoolBook);
        form().CaptionStyleSwitch()->SetSchoolBook(style.schoolBook);
        const QString name = style.schoolBook ? QStringLiteral("schulbuch") : QStringLiteral("formel");
        // Each caption has to stand in the text in one piece; neither holds a character that XML
        // must escape, so the SVG can be searched as it is.
        const auto holdsBoth = [&style](const QString& text) {
            return text.contains(QString::fromUtf8(style.upper)) && text.contains(QString::fromUtf8(style.lower));
        };

        // Set before the action is triggered, since the file is opened right after it.
        answerFileName = dir.filePath(name + QStringLiteral(".svg"));
        menu().SaveAction()->trigger();
        QFile saved(answerFileName);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(holdsBoth(QString::fromUtf8(saved.readAll())));

        menu().CopyAction()->trigger();
        // Fetched anew after each copy, as the clipboard owns the data and a new copy replaces it.
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_TRUE(holdsBoth(QString::fromUtf8(copied->data(QStringLiteral("image/svg+xml")))));
        EXPECT_EQ(copied->text().toStdString(),
                  std::string("Benzoes\u00e4ure: ") + style.upper + "\n2-Butins\u00e4ure: " + style.lower + "\n");

        printTo = dir.filePath(name + QStringLiteral(".pdf"));
        menu().PrintAction()->trigger();
        // pdftotext gives the subscript digits as the plain ones they are drawn from.
        const QString printed = PdfText(printTo).remove(QLatin1Char(' '));
        // The en dash alone tells the school book form from the plain one's hyphen, so the digits
        // need not be compared there.
        EXPECT_TRUE(printed.contains(style.schoolBook ? QStringLiteral("\u2013COOH") : QStringLiteral("(C6H6)-COOH")))
            << printed.toStdString();
    }
    EXPECT_TRUE(fixture.errors.empty());
}

// With the Steckbrief, the copied text's formulas follow the captions too.
TEST_F(CaptionPictures, TheCopiedFactsWriteTheFormulasAsTheCaptionsDo) {
    Select(*form().UpperList(), "Benzoes\u00e4ure");
    Select(*form().LowerList(), "2-Butins\u00e4ure");
    form().FactSheetSwitch()->SetShown(true);
    form().CaptionStyleSwitch()->SetSchoolBook(true);
    menu().CopyAction()->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // One line for each compound, upper first, then the comparison. C₆H₅–COOH adds up to C₇H₆O₂,
    // and 7 × 12.011 + 6 × 1.008 + 2 × 15.999 = 122.123 is written with two places and a decimal
    // comma as 122,12.
    EXPECT_EQ(
        copied->text().toStdString(),
        std::string("Benzoes\u00e4ure: C\u2086H\u2085\u2013COOH \u2013 C\u2087H\u2086O\u2082, 122,12 g/mol, Aromat, "
                    "Carbons\u00e4ure\n"
                    "2-Butins\u00e4ure: CH\u2083\u2013C\u2261C\u2013COOH \u2013 C\u2084H\u2084O\u2082, 84,07 g/mol, "
                    "Alkin, Carbons\u00e4ure\n"
                    "verschiedene Summenformeln\n"));
    EXPECT_TRUE(fixture.errors.empty());
}

}  // namespace
}  // namespace molvana::testing
