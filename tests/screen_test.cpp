// What reaches the screen when a compound is chosen: the real window on an X
// server (Xvfb, Qt's xcb platform), each way of choosing in turn, and right
// after it the drawing area's pixels as the X server holds them, against
// molvana-draw's picture of the pair the two lists show. The pixels are read
// back from the server, not painted again for the test, so a picture that
// never reached the screen, or a stale one that stayed there, shows.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/platform/list_box.h"
#include "app/presentation_view.h"
#include "app/search_popup.h"
#include "child_process.h"
#include "temp_folder.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

using test::RunChild;
using test::TempFolder;

std::string SelectedName(const ListBox& list) {
    return list.currentItem() != nullptr ? list.currentItem()->text().toStdString() : std::string();
}

int RowNamed(const ListBox& list, const char* utf8Name) {
    const QList<QListWidgetItem*> found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    return found.isEmpty() ? -1 : list.row(found.front());
}

struct ScreenWindow {
    WindowFixture fixture;
    TForm1& form = fixture.form();
    TempFolder folder;

    ScreenWindow() {
        fixture.ShowAndWait();
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }

    void Press(QKeyCombination key) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }

    void Click(ListBox& list, const char* utf8Name) {
        const int row = RowNamed(list, utf8Name);
        ASSERT_GE(row, 0) << utf8Name;
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    QWidget* Presentation() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &form && window->isVisible() && window->isFullScreen()) return window;
        }
        return nullptr;
    }

    // The drawing area as the X server holds it now, once every request the
    // window has made has reached the server.
    QImage OnScreen() {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        const QPoint at = form.DrawingArea()->mapTo(&form, QPoint(0, 0));
        const QSize size = form.DrawingArea()->size();
        return form.screen()
            ->grabWindow(form.winId(), at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // molvana-draw's picture of the two compounds the lists show.
    QImage Exported() { return ExportedPair(SelectedName(*form.UpperList()), SelectedName(*form.LowerList())); }

    // molvana-draw's picture of the pair named so, with or without the
    // Steckbrief.
    QImage ExportedPair(const std::string& upper, const std::string& lower, bool withFacts = false) {
        const std::string file = (folder / "pair.png").string();
        std::vector<std::string> args = {"--pair", upper, lower, "-o", file};
        if (withFacts) args.push_back("--with-facts");
        const auto end = RunChild(MOLVANA_DRAW_EXE, args);
        EXPECT_EQ(end.status, 0) << end.err;
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }
};

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) differing += rowA[x] != rowB[x] ? 1 : 0;
    }
    return differing;
}

struct WayOfChoosing {
    const char* how;
    std::function<void(ScreenWindow&)> choose;
    // The names the lists must show afterwards; empty where the list's own
    // behaviour decides (the neighbour row, the type-ahead's match).
    const char* upper;
    const char* lower;
};

TEST(Screen, EveryWayOfChoosingPutsTheChosenPairOnTheScreenAtOnce) {
    ScreenWindow w;
    TForm1& f = w.form;
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::string firstUpper = f.UpperList()->Item(0);

    const WayOfChoosing ways[] = {
        {"the start", [](ScreenWindow&) {}, "", ""},
        {"a click in the upper list", [](ScreenWindow& s) { s.Click(*s.form.UpperList(), "1-Butanol"); }, "1-Butanol", ""},
        {"a click in the lower list", [](ScreenWindow& s) { s.Click(*s.form.LowerList(), "Ethanol"); }, "1-Butanol",
         "Ethanol"},
        {"Down in the upper list",
         [](ScreenWindow& s) {
             s.form.UpperList()->setFocus();
             s.Press(Qt::Key_Down);
         },
         "", "Ethanol"},
        {"Up in the lower list",
         [](ScreenWindow& s) {
             s.form.LowerList()->setFocus();
             s.Press(Qt::Key_Up);
         },
         "", ""},
        {"Page Down in the upper list",
         [](ScreenWindow& s) {
             s.form.UpperList()->setFocus();
             s.Press(Qt::Key_PageDown);
         },
         "", ""},
        {"End in the lower list",
         [](ScreenWindow& s) {
             s.form.LowerList()->setFocus();
             s.Press(Qt::Key_End);
         },
         "", ""},
        {"the upper list's type-ahead",
         [](ScreenWindow& s) {
             s.form.UpperList()->setFocus();
             QTest::keyClicks(s.form.UpperList(), QStringLiteral("Propanon"));
         },
         "Propanon", ""},
        {"search and Enter",
         [](ScreenWindow& s) {
             s.form.LowerList()->setFocus();
             s.Press(Qt::CTRL | Qt::Key_F);
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("essigsaure"));
             s.Press(Qt::Key_Return);
         },
         "Propanon", "Essigs\xc3\xa4ure"},
        {"F3 after the search",
         [](ScreenWindow& s) {
             s.form.LowerList()->setFocus();
             s.Press(Qt::Key_F3);
         },
         "Propanon", ""},
        {"steps in the Pr\xc3\xa4sentation and the return",
         [](ScreenWindow& s) {
             s.Click(*s.form.UpperList(), "Ethanol");
             s.Click(*s.form.LowerList(), "Methanol");
             s.Press(Qt::Key_F11);
             QWidget* view = s.Presentation();
             ASSERT_NE(view, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
             QTest::keyClick(view, Qt::Key_Down);
             QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
             QTest::keyClick(view, Qt::Key_Escape);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         },
         "", ""},
        {"an arrow and the cross in the Pr\xc3\xa4sentation",
         [](ScreenWindow& s) {
             s.Press(Qt::Key_F11);
             auto* view = dynamic_cast<PresentationView*>(s.Presentation());
             ASSERT_NE(view, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
             QTest::mouseMove(view->windowHandle(), QPoint(300, 300));
             const QPoint next = view->Controls().StepButton(Half::kLower, 1)->geometry().center();
             QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {}, next);
             QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {},
                               view->Controls().CloseButton()->geometry().center());
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_EQ(s.Presentation(), nullptr);
         },
         "", ""},
    };

    std::string upperBefore;
    std::string lowerBefore;
    for (const WayOfChoosing& way : ways) {
        SCOPED_TRACE(way.how);
        way.choose(w);
        const std::string upper = SelectedName(*f.UpperList());
        const std::string lower = SelectedName(*f.LowerList());
        if (*way.upper != '\0') {
            EXPECT_EQ(upper, way.upper);
        }
        if (*way.lower != '\0') {
            EXPECT_EQ(lower, way.lower);
        }
        if (std::string(way.how) == "the start") {
            EXPECT_EQ(upper, firstUpper);
        } else {
            // Every way chooses something new in at least one list.
            EXPECT_TRUE(upper != upperBefore || lower != lowerBefore) << upper << " / " << lower;
        }
        const QImage screen = w.OnScreen();
        const QImage exported = w.Exported();
        const int differing = DifferingPixels(screen, exported);
        EXPECT_EQ(differing, 0) << "the screen does not show " << upper << " / " << lower;
        if (differing != 0) {
            const std::string stem = ::testing::TempDir() + "screen-" + std::to_string(&way - ways);
            screen.save(QString::fromStdString(stem + "-screen.png"));
            exported.save(QString::fromStdString(stem + "-exported.png"));
        }
        upperBefore = upper;
        lowerBefore = lower;
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

// Names typed into the "Eigene Verbindung" fields reach the screen as the
// exporter draws those names, the Steckbrief with its IUPAC name and the
// relation of the two included. The upper field is opened from inside the
// lower one, where the line edit of the X11 key scheme would take Ctrl+E for
// the end of its line.
TEST(Screen, OwnCompoundsReachTheScreenAsTheExporterDrawsTheirNames) {
    ScreenWindow w;
    w.form.LowerList()->setFocus();
    w.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3-Methylhexan"));
    w.Press(Qt::Key_Return);
    w.Press(Qt::CTRL | Qt::Key_E);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hexan"));
    w.Press(Qt::Key_Return);
    for (const bool withFacts : {false, true}) {
        SCOPED_TRACE(withFacts ? "with the Steckbrief" : "without it");
        if (withFacts) w.Press(Qt::CTRL | Qt::Key_I);
        const QImage screen = w.OnScreen();
        const QImage exported = w.ExportedPair("Hexan", "3-Methylhexan", withFacts);
        EXPECT_EQ(DifferingPixels(screen, exported), 0);
        if (DifferingPixels(screen, exported) != 0) {
            screen.save(QString::fromStdString(::testing::TempDir() + "own-screen.png"));
            exported.save(QString::fromStdString(::testing::TempDir() + "own-exported.png"));
        }
    }
    w.Press(Qt::CTRL | Qt::Key_I);
    EXPECT_TRUE(w.fixture.errors.empty());
}

}  // namespace
}  // namespace molvana::testing

// The window on the X server that xvfb-run gives, with a settings folder of
// its own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const molvana::testing::TemporarySettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
