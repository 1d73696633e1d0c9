// The drawing area's picture out of the window: the context menu and the
// keys, the clipboard's forms, the saved files and the printed page.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/fact_sheet.h"
#include "app/german_translations.h"
#include "app/picture_menu.h"
#include "core/scene/pane.h"
#include "core/scene/svg_pictures.h"
#include "picture_test_support.h"
#include "picture_window.h"
#include "svg_elements.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// The exporter draws each pane as a picture of its own, starting at y 0, so this is the distance
// by which the lower pane's elements must move down to match a picture of both panes. The caption,
// at y 20 in its own pane, belongs at 316 in the whole picture.
constexpr int kLowerPaneTop = 296;  // (692 - 100) / 2

// QImage's == is false for images of different formats, so the decoded picture is brought to RGB32
// before a test compares it with the window's. Bytes that are no PNG give a null image, which
// equals no painted one.
QImage DecodedPng(const QByteArray& bytes) { return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32); }

// The exporter's elements of both panes, the lower one moved to its place.
std::vector<std::string> BothPanesElements(const std::string& upper, const std::string& lower) {
    std::vector<std::string> elements;
    for (const auto& e : test::SvgElements(PaneSvg(upper))) elements.push_back(e.ToString());
    // Taken by value, unlike the upper pane's elements, because the coordinates are rewritten
    // before the element is turned into text.
    for (auto e : test::SvgElements(PaneSvg(lower))) {
        // Only vertical coordinates move, and an element has just some of these keys, so absent
        // ones are skipped rather than created empty by operator[]. std::stoi stops at a decimal
        // point, so the shift is exact for whole coordinates only.
        for (const char* key : {"y", "y1", "y2", "cy"})
            if (e.attributes.count(key)) e.attributes[key] = std::to_string(std::stoi(e.attributes[key]) + kLowerPaneTop);
        elements.push_back(e.ToString());
    }
    return elements;
}

// Keeps the document's order, so two pictures count as equal only if they draw the same elements
// in the same sequence.
std::vector<std::string> ElementsOf(const std::string& svg) {
    std::vector<std::string> elements;
    for (const auto& e : test::SvgElements(svg)) elements.push_back(e.ToString());
    return elements;
}

// These two formulas must belong to the compounds that SetUp selects, as the expected elements are
// drawn from them.
const std::string kEthanol = "CH3-CH2-(OH)";
// The literal is split after \xF0 because a hex escape takes every hex digit that follows, and the
// C would be read as one. The clipboard's text and the PDFs show this byte as #.
const std::string kButinsaeure = "CH3-C\xF0" "C-COOH";

// SetUp has emptied the clipboard, so whatever is found here comes from this one copy, which must
// offer all the forms at once.
TEST_F(PictureWindow, CopyPutsThePictureAsPngImageSvgAndTheNamesAsText) {
    menu().CopyAction()->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    for (const char* type : {"image/png", "application/x-qt-image", "image/svg+xml", "text/plain"})
        EXPECT_TRUE(data->hasFormat(QString::fromLatin1(type))) << type;

    const QImage window = fixture.PaintBoxPicture();
    EXPECT_TRUE(DecodedPng(data->data(QStringLiteral("image/png"))) == window);
    // The clipboard's image may come in another format than the window's picture, hence the
    // conversion before comparing.
    EXPECT_TRUE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32) == window);

    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_EQ(ElementsOf(svg.toStdString()), BothPanesElements(kEthanol, kButinsaeure));

    EXPECT_EQ(data->text(), QString::fromUtf8("Ethanol: CH3-CH2-(OH)\n2-Butins\u00e4ure: CH3-C#C-COOH\n"));
    EXPECT_TRUE(fixture.errors.empty());
}

// The keys act from every control of the window that takes the focus.
TEST_F(PictureWindow, TheKeysWorkFromEveryControl) {
    const std::vector<QWidget*> controls{form().UpperList(), form().LowerList(), form().Notes()};
    for (QWidget* focus : controls) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        QCoreApplication::processEvents();
        // Emptied for each control, or the copy made from the previous one would pass for this
        // one's.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));

        // The counts grow over all three rounds, so each is compared with its value just before
        // the key. The empty answers cancel both dialogs, but the test's callbacks count the
        // request before they answer.
        const size_t asked = suggestedPaths.size();
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(suggestedPaths.size(), asked + 1);

        const int printed = printDialogs;
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(printDialogs, printed + 1);
    }
    EXPECT_TRUE(fixture.errors.empty());
}

TEST_F(PictureWindow, TheContextMenuOpensOnTheDrawingAreaAndByTheMenuKeyInAList) {
    struct Entry {
        const char* text;
        QKeySequence keys;
    };
    const Entry entries[] = {{"Bild kopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
                             {"Bild speichern unter \u2026", QKeySequence(Qt::CTRL | Qt::Key_S)},
                             {"Drucken \u2026", QKeySequence(Qt::CTRL | Qt::Key_P)},
                             {"Pr\u00e4sentation", QKeySequence(Qt::Key_F11)},
                             {"Steckbrief anzeigen", QKeySequence(Qt::CTRL | Qt::Key_I)},
                             {"Halbstrukturformel", QKeySequence()},
                             {"Eigene Verbindung oben \u2026", QKeySequence(Qt::CTRL | Qt::Key_E)},
                             {"Eigene Verbindung unten \u2026", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                             {"\u00DCben \u2026", QKeySequence(Qt::Key_F9)}};
    QList<QAction*> shown = menu().Menu()->actions();
    // Separators are actions too and would shift the entries against the expected list.
    shown.removeIf([](const QAction* action) { return action->isSeparator(); });
    // Must stop the test on a mismatch, as the loop below indexes both lists by the same number.
    // The order of the entries is checked along with their texts.
    ASSERT_EQ(shown.size(), std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        EXPECT_EQ(shown[i]->text(), QString::fromUtf8(entries[i].text));
        EXPECT_EQ(shown[i]->shortcut(), entries[i].keys);
    }

    struct Request {
        const char* how;
        QWidget* target;
        QContextMenuEvent::Reason reason;
        bool opens;
    };
    const Request requests[] = {
        {"right click on the drawing area", form().DrawingArea(), QContextMenuEvent::Mouse, true},
        {"menu key in the upper list", form().UpperList(), QContextMenuEvent::Keyboard, true},
        {"menu key in the lower list", form().LowerList(), QContextMenuEvent::Keyboard, true},
        {"right click on a list", form().LowerList(), QContextMenuEvent::Mouse, false},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.how);
        QContextMenuEvent event(request.reason, QPoint(40, 40), request.target->mapToGlobal(QPoint(40, 40)));
        // sendEvent delivers the event before it returns, so the menu's state can be read on the
        // next line.
        QApplication::sendEvent(request.target, &event);
        EXPECT_EQ(menu().Menu()->isVisible(), request.opens);
        // Closed after each request, or the last one, which must not open the menu, would find it
        // still open.
        menu().Menu()->hide();
    }
}

TEST_F(PictureWindow, SaveSuggestsTheNamesAndWritesEachFormat) {
    const QImage window = fixture.PaintBoxPicture();
    answerFileName = InDir("bild.png");
    menu().SaveAction()->trigger();
    ASSERT_EQ(suggestedPaths.size(), 1u);
    EXPECT_EQ(QFileInfo(suggestedPaths[0]).fileName(), QString::fromUtf8("Ethanol_und_2-Butins\u00e4ure.png"));
    QFile png(answerFileName);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(DecodedPng(png.readAll()) == window);

    // The upper-case extension must choose the format just as a lower-case one does.
    answerFileName = InDir("Bild.SVG");
    menu().SaveAction()->trigger();
    // The next suggestion is in the folder saved into last.
    EXPECT_EQ(QFileInfo(suggestedPaths[1]).absolutePath(), QDir(dir.path()).absolutePath());
    QFile svg(answerFileName);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(ElementsOf(svg.readAll().toStdString()), BothPanesElements(kEthanol, kButinsaeure));

    answerFileName = InDir("bild.pdf");
    menu().SaveAction()->trigger();
    EXPECT_EQ(PdfPages(answerFileName), 1);
    const QString text = PdfText(answerFileName);
    for (const char* label : {"CH3-CH2-(OH)", "CH3-C#C-COOH", "O", "H"}) EXPECT_TRUE(text.contains(QLatin1String(label))) << label;

    EXPECT_TRUE(fixture.errors.empty());
    // One file for each of the three saves and no other visible one beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// The counts show that both dialogs were really asked, so the empty folder is the result of
// cancelling and not of actions that did nothing.
TEST_F(PictureWindow, ACancelledDialogSavesAndPrintsNothing) {
    answerFileName.clear();
    menu().SaveAction()->trigger();
    menu().PrintAction()->trigger();
    EXPECT_EQ(suggestedPaths.size(), 1u);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(fixture.errors.empty());
}

TEST_F(PictureWindow, PrintingGivesOnePageOfVectorsWithTheNamesAsAHeading) {
    printTo = InDir("druck.pdf");
    menu().PrintAction()->trigger();
    ASSERT_TRUE(fixture.errors.empty()) << fixture.errors[0].text;
    EXPECT_EQ(PdfPages(printTo), 1);

    // Text, not pixels: the heading, the captions and the labels.
    const QString text = PdfText(printTo);
    for (const char* expected : {"Ethanol (oben), 2-Butins\u00e4ure (unten)", "CH3-CH2-(OH)", "CH3-C#C-COOH"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // The picture spans the printable width: the captions end 20 of its 710
    // pixels before the right edge of the printable area, the heading is
    // centred on it.
    QPrinter printer(QPrinter::HighResolution);
    // This printer prints nothing; it is set to PDF, as the dialog's answer does, to learn the
    // printable area of such a page.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRectF printable = printer.pageLayout().paintRectPoints();
    const QString boxes = PdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), printTo, QStringLiteral("-")});
    // With -bbox each word stands in an element that carries its box, so the search goes from the
    // word back to the nearest xMax and reads up to the closing quote: xMax="539.5" gives 539.5.
    // The 6 is the length of xMax=". It finds the first occurrence only, and only text that
    // pdftotext keeps as a single word.
    const auto xMaxOf = [&boxes](const QString& word) {
        const qsizetype at = boxes.indexOf(QStringLiteral(">") + word + QStringLiteral("<"));
        const qsizetype start = boxes.lastIndexOf(QStringLiteral("xMax=\""), at) + 6;
        return boxes.mid(start, boxes.indexOf(QLatin1Char('"'), start) - start).toDouble();
    };
    // Points per pixel of the picture. On a printable width of 568 points it would be 0.8, so the
    // captions would end 16 points before the right edge, give or take 2.4.
    const double scale = printable.width() / 710;
    EXPECT_NEAR(xMaxOf(QStringLiteral("CH3-CH2-(OH)")), printable.right() - 20 * scale, 3 * scale);
    EXPECT_NEAR(xMaxOf(QStringLiteral("CH3-C#C-COOH")), printable.right() - 20 * scale, 3 * scale);
}

// The Steckbrief is the window's view: the pictures stay as they were, the
// text and the printed heading carry the facts it shows.
TEST_F(PictureWindow, WithTheSteckbriefShownTheTextAndTheHeadingCarryTheFactsAndThePictureStaysAsItWas) {
    const QImage without = fixture.PaintBoxPicture();
    form().FactSheetSwitch()->SetShown(true);
    // Proves that the switch changed the window; otherwise the comparison of the copied picture
    // with the earlier one would say nothing.
    ASSERT_FALSE(fixture.PaintBoxPicture() == without);

    menu().CopyAction()->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QString::fromUtf8("Ethanol: CH3-CH2-(OH) \u2013 C\u2082H\u2086O, 46,07 g/mol, Alkohol\n"
                                              "2-Butins\u00e4ure: CH3-C#C-COOH \u2013 C\u2084H\u2084O\u2082, 84,07 g/mol, "
                                              "Alkin, Carbons\u00e4ure\n"
                                              "verschiedene Summenformeln\n"));
    // Compared with the picture taken before the switch, not with what the window shows now.
    EXPECT_TRUE(DecodedPng(data->data(QStringLiteral("image/png"))) == without);

    printTo = InDir("druck.pdf");
    menu().PrintAction()->trigger();
    ASSERT_TRUE(fixture.errors.empty()) << fixture.errors[0].text;
    // pdftotext keeps the heading's words, wrapped where the page wraps them.
    const QString text = PdfText(printTo).simplified();
    // The heading is looked for in pieces, and the caption after them shows that the picture is
    // still printed below the facts.
    for (const char* expected : {"Ethanol (oben): C\u2082H\u2086O, 46,07 g/mol, Alkohol;",
                                 "2-Butins\u00e4ure (unten): C\u2084H\u2084O\u2082, 84,07 g/mol, Alkin, Carbons\u00e4ure;",
                                 "verschiedene Summenformeln", "CH3-C#C-COOH"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST(GermanQtTexts, TheDialogsButtonsSpeakGerman) {
    QTranslator* translator = InstallGermanQtTranslations(*QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"))
        << "is qt6-translations-l10n installed?";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    // Taken out and deleted here, as the test owns the translator and tests that run later in the
    // same program should find the application's texts as they were.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
}  // namespace molvana::testing
